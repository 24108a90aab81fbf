#include "engine/sprites/Sprite.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "level/LevelTest.h"
#include "mechanics/goals/ConditionController.h"
#include "mechanics/goals/ConditionsPanelController.h"
#include "mechanics/goals/LevelConditionItemController.h"

namespace {

constexpr char kLevel[] =
    "stars 1000 2000 3000\n colors 1 2 3 4\n goal shells\n goal gems yellow 12 green 8\n board o o o / s s s";

// What a counter shows: its plain number, or its count over its total.
std::string Shown(const ConditionController& counter) {
  const Ref<Node> items = counter.node().FindChild("ItemsCount");
  if (!items || !items->IsActive()) return counter.node().Child("Label").Get<Label>().text();
  return items->Get<Label>().text() + counter.node().Child("ItemsCount/TotalCount").Get<Label>().text();
}

}  // namespace

class GoalsTest : public LevelTest {
protected:
  ConditionsPanelController& MakePanel() {
    Node& panel =
        Build(R"(<node><ConditionsPanelController conditionsGrid="Grid"/><node name="Grid"><Grid/></node></node>)");
    auto& controller = panel.Get<ConditionsPanelController>();
    controller.Load(*level);
    return controller;
  }
};

TEST_F(GoalsTest, ThePanelShowsTheScoreAndEachGoalAndFollowsTheCounts) {
  Load(kLevel);
  ConditionsPanelController& panel = MakePanel();
  std::vector<std::string> names, shown;
  for (const auto& counter : panel.items) {
    names.push_back(counter->item->node().name);
    shown.push_back(Shown(*counter->item));
  }
  EXPECT_THAT(names,
              testing::ElementsAre("ico_condition_01", "ico_condition_29", "ico_condition_19", "ico_condition_17"));
  EXPECT_THAT(shown, testing::ElementsAre("1000", "0/3", "0/12", "0/8"));

  for (int i = 0; i < 3; ++i) level->IncrementColorCollection(Color(4));
  EXPECT_EQ(Shown(*panel.items[2]->item), "3/12");
  EXPECT_EQ(Shown(*panel.items[3]->item), "0/8");
  // Turning the screen refreshes the counters, and the fraction stays.
  panel.items[2]->item->UpdateCount();
  EXPECT_EQ(Shown(*panel.items[2]->item), "3/12");
  EXPECT_EQ(ConditionsPanelController::panel[Screen::orientation()], panel.items);
}

TEST_F(GoalsTest, AGonePanelLeavesNoCounterToFlyToAndHearsNoMore) {
  Load(kLevel);
  ConditionsPanelController& panel = MakePanel();
  const Ref<ConditionController> colour = panel.items[2]->item;
  DestroyNow(&panel.node());
  EXPECT_FALSE(ConditionsPanelController::panel.contains(Screen::orientation()));
  EXPECT_FALSE(colour);
  level->IncrementColorCollection(Color(4));  // Reaches no counter, and breaks nothing.
}

TEST_F(GoalsTest, AResultRowShowsWhatTheGoalAskedAndWhetherItWasMet) {
  Load(kLevel);
  const auto row = [this](ConditionPtr goal) {
    auto& controller = Instantiate(LevelConditionItemController::kTemplate).Get<LevelConditionItemController>();
    controller.Load(std::move(goal), *level);
    return std::tuple(controller.sprite->spriteName(), controller.label->text(),
                      controller.completeSprite->spriteName());
  };
  EXPECT_EQ(row(nullptr), std::tuple("ico_condition_01", "1000", "check01_02"));
  level->AddScore(1000);
  EXPECT_EQ(row(nullptr), std::tuple("ico_condition_01", "1000", "check01_01"));
  const auto goals = level->levelLib->conditions.allConditions();
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(row(goals[0]), std::tuple("ico_condition_29", "3", "check01_02"));
  // A single colour goal shows the first of its colours in the order of the colours.
  EXPECT_EQ(row(goals[1]), std::tuple("ico_condition_17", "20", "check01_02"));
}
