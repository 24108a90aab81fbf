#pragma once

#include "engine/scene/Node.h"

// Marks a creature that can hold cells of the board. Creatures are components of the board's own node.
class IMechanics : public Component {};
