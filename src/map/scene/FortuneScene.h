#pragma once

#include "app/scenes/BaseScene.h"
#include "ui/BaseUI.h"

// The wheel of fortune has a controller and an interface, but no scene and no behaviour of its own.
class FortuneScene : public BaseScene {};
class FortuneUI : public BaseUI {};
