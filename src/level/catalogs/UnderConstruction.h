#pragma once

#include "level/LevelTypes.h"

// Where the campaign stops for now: the usual levels from the dot of `Controls::underConstructionTriggerLevel` on are
// still being written. Each answers null when there is no such record, or the catalogs are not read yet.
namespace UnderConstruction {

// The first usual level still being written.
LevelPtr FirstLevel();
// The last usual level that can be played, on the dot before it.
LevelPtr LastPlayableLevel();
// The tale that holds the first level still being written.
ZonePtr Zone();

}  // namespace UnderConstruction
