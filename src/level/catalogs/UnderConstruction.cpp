/*
 * Finds the border of the playable campaign by counting dots back from the trigger level in
 * Controls and looking up the usual level there.
 */
#include "level/catalogs/UnderConstruction.h"

#include "app/catalogs/Controls.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/catalogs/ZoneLibrary.h"
#include "level/records/LevelLibItem.h"

namespace UnderConstruction {

namespace {

LevelPtr UsualLevelBefore(int dotsBack) {
  if (!Controls::instance || !LevelLibrary::instance) return nullptr;
  // With a trigger of 50, FirstLevel asks for dot 50 and LastPlayableLevel for dot 49; a gap in
  // the dots gives null, not the nearest level.
  return LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL,
                                           Controls::instance->underConstructionTriggerLevel - dotsBack);
}

}  // namespace

LevelPtr FirstLevel() { return UsualLevelBefore(0); }

LevelPtr LastPlayableLevel() { return UsualLevelBefore(1); }

ZonePtr Zone() {
  const LevelPtr first = FirstLevel();
  return first && ZoneLibrary::instance ? ZoneLibrary::instance->GetItemByLevel(first->id) : nullptr;
}

}  // namespace UnderConstruction
