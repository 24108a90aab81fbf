#pragma once

#include "engine/scene/Node.h"

// The panel of the scene's interface, under which windows, tutorial bubbles and masks go; null in a scene without one.
Ref<Node> InterfacePanel();
