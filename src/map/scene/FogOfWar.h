#pragma once

#include "engine/scene/Node.h"

class Pillow;

// Lays banks of cloud over the stretch of the map whose levels are not built yet.
class FogOfWar {
public:
  static constexpr int FOG_OBJECTS_LIMIT_NUMBER = 20;

  static FogOfWar& instance();

  void CreateFog(const Pillow* fromPillow, const Pillow* toPillow);
  void CreateFog(const Node* fromObject, const Node* toObject);
  void CreateFog(float startXPos, float finishXPos);
  void RemoveFog();

private:
  void CreateFogObjects();
  Vec3 CalcFogObjectPosition(int index) const;

  float xStartPos = 0;
  int fogObjectAmount = 0;
  std::vector<Ref<Node>> fogObjectList;
};
