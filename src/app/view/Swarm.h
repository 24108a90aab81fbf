#pragma once

#include "engine/scene/Node.h"

// Fills an area around its node with copies of its one child, each wandering and fading in and out at a pace of its
// own: fireflies, glints, petals. It takes nothing from the random sources.
class Swarm : public Component {
public:
  void Fields(FieldList& fields) override;

  int count = 12;
  Vec2 area{1280, 720};
  Vec2 wander{40, 24};  // How far each strays from its path.
  Vec2 wind{0};         // How far it is carried while it shows.
  float life = 6;       // About how many seconds it shows, before it turns up elsewhere.
  float spin = 0;       // Degrees in that time.

protected:
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  float age = 0;
};
