#pragma once

#include "engine/scene/Node.h"

// Pans the map by drags. TODO(map): the gesture itself.
class TouchMove : public Component {
public:
  static inline bool touchAvailable = false;
};
