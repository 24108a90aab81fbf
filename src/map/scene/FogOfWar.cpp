/*
 * Lays a row of cloud pieces over a horizontal stretch of the map. The overloads lead from pillows
 * to nodes to plain x positions, and the last one does the work. There is one fog at a time, kept
 * in a single shared object.
 */
#include "map/scene/FogOfWar.h"

#include "base/Log.h"
#include "engine/EngineRandom.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Widget.h"
#include "map/scene/Pillow.h"

namespace {

constexpr float fogObjectWidth = 415;

}  // namespace

FogOfWar& FogOfWar::instance() {
  static FogOfWar fog;
  return fog;
}

void FogOfWar::CreateFog(const Pillow* fromPillow, const Pillow* toPillow) {
  if (fromPillow && toPillow) {
    CreateFog(&fromPillow->node(), &toPillow->node());
  } else {
    Log::Warning("Pillows for fog are null! Fog hasn't been created.");
  }
}

void FogOfWar::CreateFog(const Node* fromObject, const Node* toObject) {
  if (fromObject && toObject) {
    CreateFog(fromObject->worldPosition().x, toObject->worldPosition().x);
  } else {
    Log::Warning("Game objects for fog are null! Fog hasn't been created.");
  }
}

void FogOfWar::CreateFog(float startXPos, float finishXPos) {
  // The old fog goes even if the new range turns out to be unusable. The null checks of the other
  // overloads return earlier and leave it standing.
  RemoveFog();
  xStartPos = startXPos;
  const float fogTotalLength = finishXPos - startXPos;
  if (fogTotalLength <= 0) {
    Log::Warning("Points for fog are in incorrect arrangement! Fog hasn't been created.");
    return;
  }
  // A length of 1000 gives 1000 / 415 = 2, plus 1, so 3 pieces. The extra one covers the
  // remainder.
  fogObjectAmount = static_cast<int>(fogTotalLength / fogObjectWidth) + 1;
  if (fogObjectAmount > FOG_OBJECTS_LIMIT_NUMBER) {
    Log::Warning("Fog of war is too big! Fog object amount is {}. Reducing it to {}", fogObjectAmount,
                 FOG_OBJECTS_LIMIT_NUMBER);
    fogObjectAmount = FOG_OBJECTS_LIMIT_NUMBER;
  }
  CreateFogObjects();
}

void FogOfWar::RemoveFog() {
  for (const Ref<Node>& piece : std::exchange(fogObjectList, {})) Destroy(piece);
}

void FogOfWar::CreateFogObjects() {
  for (int i = 0; i < fogObjectAmount; ++i) {
    Node& piece = Instantiate("Sprites/FogOfWar");
    piece.position = CalcFogObjectPosition(i);
    piece.FindBelow<Widget>()->depth += EngineRandom::Range(1, 50);
    piece.name = fmt::format("Fog object {}", i);
    fogObjectList.emplace_back(piece);
  }
}

Vec3 FogOfWar::CalcFogObjectPosition(int index) const {
  // Each piece but the first moves left by a random amount, so that it overlaps its neighbour.
  // From a start of 100, piece 2 with an overlap of 10 lands at 100 - 10 + 830 = 920.
  const float overlap = index == 0 ? 0 : EngineRandom::Range(1.f, 50.f);
  return {xStartPos - overlap + fogObjectWidth * static_cast<float>(index), 0, 0};
}
