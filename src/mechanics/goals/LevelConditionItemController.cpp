/*
 * Fills one row of a result window from a goal and the state of the level at that moment. Load has
 * RowOf choose the icon, the number and whether the goal was met, or builds the score's row itself
 * when there is no goal, and then writes them to whichever views are present. Nothing is
 * subscribed to, so a later change in the level needs another Load.
 */
#include "mechanics/goals/LevelConditionItemController.h"

#include <optional>

#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "level/LevelData.h"
#include "level/records/LevelConditions.h"

REGISTER_COMPONENT(LevelConditionItemController);

namespace {

struct Row {
  std::string icon;
  int number = 0;
  bool met = false;
};

// ContainsKey returns a pointer here, not a bool, hence the comparison.
bool Holds(const BaseLevelCondition& goal, int key) { return goal.counts.ContainsKey(key) != nullptr; }

// With a single goal of its kind a row names the rune or colour; with more it shows the kind's own icon.
std::string GuideIcon(const LevelData& level, const BaseLevelCondition& goal) {
  std::string icon = "ico_condition_28";
  if (level.levelLib->conditions.guide.size() != 1) return icon;
  // These checks don't exclude one another, and the last match wins: a goal with kinds 10 and 11
  // ends up with icon 26.
  if (Holds(goal, 10)) icon = "ico_condition_27";
  if (Holds(goal, 6)) icon = "ico_condition_28";
  if (Holds(goal, 11)) icon = "ico_condition_26";
  return icon;
}

std::string ColorIcon(const LevelData& level, const BaseLevelCondition& goal) {
  if (level.levelLib->conditions.color.size() != 1) return "ico_condition_16";
  // The lowest colour present wins. Colour 4 gives 15 + 4 = 19, the same icon that its counter on
  // the goals panel has. The numbers run from 16 to 21, so they need no padding.
  for (int color = 1; color <= 6; ++color) {
    if (Holds(goal, color)) return fmt::format("ico_condition_{}", 15 + color);
  }
  return "ico_condition_16";
}

// Most cases show the goal's own total or `value`, but shells, pearls and the creature goals take
// the number from the level. A kind without a case gives no row, which Load has to handle.
std::optional<Row> RowOf(const BaseLevelCondition& goal, const LevelData& level) {
  using T = LevelConditionType;
  const int total = goal.GetTotalCount();
  switch (goal.type) {
    case T::GUIDE: return Row{GuideIcon(level, goal), total, level.TestGuideGoalDone()};
    case T::SHELL: return Row{"ico_condition_29", level.cells.TotalShell(), level.TestShellGoalDone()};
    case T::COLOR: return Row{ColorIcon(level, goal), total, level.TestColorConditionComplete()};
    case T::COLOR_BIRD: return Row{"ico_condition_02", total, level.TestColorBirdGoalDone()};
    // GetBirdCount counts down, so zero means that the birds have all been collected.
    case T::BIRD: return Row{"ico_condition_02", total, level.GetBirdCount() == 0};
    case T::TIMER_BOMB:
      // A level without this condition counts the goal as met. The test also has to stand first,
      // since the right side reads through the condition. The cases below that test a condition
      // before its remainder follow the same rule.
      return Row{"ico_condition_42", total,
                 !level.timerBombCondition || level.TimerBombsDestroyed() >= level.timerBombCondition->value};
    case T::GOOD: {
      const auto& data = level.goodMechanicsConditionData;
      return Row{"ico_condition_49", data.GoalCount(), data.TestGoalDone()};
    }
    case T::BAD: {
      const auto& data = level.badMechanicsConditionData;
      return Row{"ico_condition_57", data.GoalCount(), data.TestGoalDone()};
    }
    case T::MOUSE: {
      const auto& data = level.mouseMechanicsConditionData;
      return Row{"mouse (1)", data.GoalCount(), data.TestGoalDone()};
    }
    case T::IVY: {
      const auto& data = level.ivyMechanicsConditionData;
      return Row{"telce", data.GoalCount(), data.TestGoalDone()};
    }
    case T::NUT: return Row{"ico_nut", total, level.TestNutGoalDone()};
    case T::BUBBLE:
      // The remainder is compared with `<= 0` rather than `== 0`, so passing the goal also counts
      // as meeting it.
      return Row{"ico_conditions_wreath_60x60", total,
                 !level.burstBubbleCondition || level.BurstBubbleCountRemainsToGoal() <= 0};
    case T::RAVEL: return Row{"ico_conditions_ravel_60x60", goal.value, level.TestRavelGoalDone()};
    case T::PEARL: {
      const int pearls = level.GetPearlTotalCount();
      return Row{"ico_condition_pearl", pearls, level.currentCatchedPearlCount == pearls};
    }
    case T::H_POLOSAT:
      return Row{"ico_conditions_hpolosat_60x60", goal.value,
                 !level.hPolosatCondition || level.HPolosatCountRemainsToGoal() <= 0};
    case T::V_POLOSAT:
      return Row{"ico_conditions_vpolosat_60x60", goal.value,
                 !level.vPolosatCondition || level.VPolosatCountRemainsToGoal() <= 0};
    case T::BOMB:
      return Row{"ico_conditions_bomb_60x60", goal.value, !level.bombCondition || level.BombCountRemainsToGoal() <= 0};
    case T::COLOR_BOMB:
      return Row{"ico_conditions_colorbomb_60x60", goal.value,
                 !level.colorBombCondition || level.ColorBombsCountRemainsToGoal() <= 0};
    default: return std::nullopt;
  }
}

}  // namespace

void LevelConditionItemController::Fields(FieldList& fields) {
  fields("sprite", sprite)("label", label)("completeSprite", completeSprite)("value", value);
}

// The goal is kept in `shown`, where condition() finds it; it stays null for the score's row.
void LevelConditionItemController::Load(ConditionPtr goal, const LevelData& level) {
  shown = std::move(goal);
  std::optional<Row> row;
  if (!shown) {
    // With no thresholds the score's row shows 0.
    const std::vector<int>& thresholds = level.levelLib->gradingPoints;
    row = Row{"ico_condition_01", thresholds.empty() ? 0 : thresholds.front(), level.TestScoreGoalDone()};
  } else {
    row = RowOf(*shown, level);
  }
  // Without a row the icon and text keep what they had, while the mark below is still written, as
  // not met.
  if (row) {
    if (sprite) sprite->SetSprite(row->icon);
    if (label) label->SetText(std::to_string(row->number));
  }
  if (completeSprite) completeSprite->SetSprite(row && row->met ? kMet : kNotMet);
}

// The label's far edge, counted from its parent: at x 40 with a width of 25 the row is 65 wide.
// Without a label it is 0.
float LevelConditionItemController::GetWidth() const { return label ? label->node().position.x + label->width() : 0; }

float LevelConditionItemController::GetHeight() const { return label ? label->node().position.y + label->height() : 0; }
