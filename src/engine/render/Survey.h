#pragma once

#include "engine/scene/Node.h"

// A component as the screen has it: where it is, how faded, and how clipped.
struct Sighting {
  bool IsShownAt(Vec2 screenPoint) const {
    return clip.Contains(screenPoint) && (hole.empty() || !hole.Contains(screenPoint));
  }

  Component* component = nullptr;
  Transform toScreen;
  float alpha = 1;
  Rect clip, hole;
  bool interface = false;
  Layer layer = Layer::Default;
  int panelDepth = 0, depth = 0;
};

// The active widgets or colliders that are not faded away, back to front. The world comes first, by layer, depth and
// z; then the interface, by panel depth and depth; and where those are equal, in the order of the tree.
std::vector<Sighting> Survey(Component::Role role);
// The same, into a list that the caller keeps from one frame to the next, so that its room is reused.
void Survey(Component::Role role, std::vector<Sighting>& found);
