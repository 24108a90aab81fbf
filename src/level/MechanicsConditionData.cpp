/*
 * Counts progress towards creature goals and looks up pet goals in the level record.
 */
#include "level/MechanicsConditionData.h"

#include "level/LevelData.h"
#include "level/Surroundings.h"

namespace {

// Gives 0 without a record or goal, and TestGoalDone then holds from the start.
int GoalTotal(const LevelData& level, int kind) {
  const ConditionPtr goal = level.levelLib ? level.levelLib->FindCondition(kind) : nullptr;
  return goal ? goal->GetTotalCount() : 0;
}

}  // namespace

void MechanicsConditionData::IncreaseCollectedCount() {
  ++collectedCount;
  if (onCollectedCountChange.empty()) return;
  // The count is read when the call runs, so two increases in one frame both report the final
  // count.
  Surroundings::NextBoardFrame(Bind(this, [this] { onCollectedCountChange(collectedCount); }));
}

int GoodMechanicsConditionData::GoalCount() const { return GoalTotal(level, LevelConditionType::GOOD); }

int BadMechanicsConditionData::GoalCount() const { return GoalTotal(level, LevelConditionType::BAD); }
