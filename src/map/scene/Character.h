#pragma once

#include <utility>

#include "engine/scene/Node.h"

// The creatures that stand by the road of a map.
class Character {
public:
  // From this level on, each tag is shown or hidden. The zones' own triggers have taken the place of these.
  struct Trigger {
    int id = 0;
    std::vector<std::pair<std::string, bool>> eventCharacter;
  };

  // A new character from its template; none if the zone has no such template.
  static Ref<Node> GetPrefab(int mapOrder, const std::string& characterTag);
};
