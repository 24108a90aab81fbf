#pragma once

#include "engine/scene/Node.h"

// Zooms the map by pinches. TODO(map): the gesture itself.
class TouchZoom : public Component {
public:
  static inline bool touchAvailable = false;
};
