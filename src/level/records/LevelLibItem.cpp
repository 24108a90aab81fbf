/*
 * Lists an authored level's fields for reading and writing, and works out answers from them: the
 * type's number, the world, the stars that a score earns, and whether a goal or generator is
 * present. The world comes from the map catalogue by zone id; the other answers need the record
 * and its fixed tables or counts.
 */
#include "level/records/LevelLibItem.h"

#include "base/Lists.h"
#include "base/Log.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/records/ImportJson.h"
#include "map/catalogs/MapLibrary.h"

// A missing source leaves both fields at 0, so isTurnType() is false; a source of 25 gives a limit
// of 25 moves.
LevelRestriction::LevelRestriction(const Json& source)
    : type(source.exists() ? TYPE_TURN : 0), count(IntOrZero(source)) {}

// The quoted names are the stored keys, so they must stay as spelt to match records already
// written.
void LevelLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("dropsPoints1", dropsPoints1)("dropsPoints2", dropsPoints2)("dropsPoints3", dropsPoints3);
  io("needs", needs)("type", type)("isQuest", isQuest);
  io("gradingPoints", gradingPoints)("colors", colors)("restriction", restriction);
  io("boostBeforeStarts", boostBeforeStarts)("boostAfterStarts", boostAfterStarts);
  io("boostAfterLosing", boostAfterLosing);
  io("customFillColors", customFillColors)("isFreeGreneration", isFreeGreneration);
  io("globalMapID", globalMapID)("dotID", dotID)("winningAction", winningAction);
  io("isGenerateMovableGarbage", isGenerateMovableGarbage)("additionalDescription", additionalDescription);
  io("specialGeneratorIDs", specialGeneratorIDs)("conditions", conditions);
  io("rowCount", rowCount)("colCount", colCount)("rowOffset", rowOffset)("colOffset", colOffset)("cells", cells);
  io("timerBombMaxInterval", timerBombMaxInterval)("timerBombTurnsCount", timerBombTurnsCount);
  io("generateTimerBombs", generateTimerBombs)("tornadoDelay", tornadoDelay)("tornadoPeriod", tornadoPeriod);
  io("generateSphere", generateSphere)("generateCrystall", generateCrystall);
  io("maxCrystallCount", maxCrystallCount)("crystallProbability", crystallProbability);
  io("maxSphereCount", maxSphereCount)("sphereProbability", sphereProbability)("nutProbability", nutProbability);
  io("boostsByCondition", boostsByCondition);
  io("bubbleProbability", bubbleProbability)("bubbleLayerCount", bubbleLayerCount);
}

int LevelLibItem::typeID() const {
  // The position in this list is the stored number, so the order must not change.
  static constexpr const char* kTypesByID[] = {TYPE_USUAL, TYPE_QUEST, TYPE_ADVERTISING, TYPE_BONUS};
  // A type outside the list counts as 0, like the usual type.
  return std::max(IndexOf(kTypesByID, type), 0);
}

int LevelLibItem::worldID() const {
  const auto map = MapLibrary::instance->GetItem(globalMapID);
  return map ? map->worldID : 0;
}

int LevelLibItem::GetCompleteStarsCount(int points) const {
  if (Count(gradingPoints) < LevelLibrary::GRADING_COUNT) {
    Log::Warning("Level {} has only {} star thresholds", id, gradingPoints.size());
  }
  // Starts at the top threshold and steps down while the score is short of it: with 100, 200 and
  // 300, a score of 250 gives 2. No thresholds give 0.
  int stars = std::min(Count(gradingPoints), LevelLibrary::GRADING_COUNT);
  while (stars > 0 && points < gradingPoints[stars - 1]) --stars;
  return stars;
}

ConditionPtr LevelLibItem::FindCondition(int conditionType) const {
  for (const ConditionPtr& goal : conditions.allConditions()) {
    if (goal->type == conditionType) return goal;
  }
  return nullptr;
}

bool LevelLibItem::HasGeneratorID(int generatorId) const { return Contains(specialGeneratorIDs, generatorId); }
