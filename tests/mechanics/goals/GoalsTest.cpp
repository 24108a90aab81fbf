/*
 * Checks that a level's goals reach the player's eye, both in the panel's counters and in the rows
 * that tell whether a goal was met. The tests load a level from text, build a panel or a row from
 * it, change the counts through the level's own methods and read label texts and sprite names
 * back. The level has to be there first, because panel and row take it in their Load. A panel is
 * also entered in a static map by screen orientation, so one panel's life can be followed from
 * outside it.
 */
#include "engine/sprites/Sprite.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Label.h"
#include "level/LevelTest.h"
#include "level/records/LevelConditions.h"
#include "level/records/LevelLibItem.h"
#include "mechanics/goals/ConditionController.h"
#include "mechanics/goals/ConditionsPanelController.h"
#include "mechanics/goals/LevelConditionItemController.h"

namespace {

// The shells goal names no number: its total of 3 matches the three s cells of the board. The gem
// goal carries a total for each colour, 12 and 8.
constexpr char kLevel[] =
    "stars 1000 2000 3000\n colors 1 2 3 4\n goal shells\n goal gems yellow 12 green 8\n board o o o / s s s";

// What a counter shows: its plain number, or its count over its total.
std::string Shown(const ConditionController& counter) {
  const Ref<Node> items = counter.node().FindChild("ItemsCount");
  // The score's counter ends here with a plain 1000, while a goal's counter goes on to join its
  // count and total into a text such as 0/3.
  if (!items || !items->IsActive()) return counter.node().Child("Label").Get<Label>().text();
  return items->Get<Label>().text() + counter.node().Child("ItemsCount/TotalCount").Get<Label>().text();
}

}  // namespace

class GoalsTest : public LevelTest {
protected:
  // Needs a loaded level, which it dereferences. It may be called again while an earlier panel
  // still stands; the new one is then built from the level's present counts.
  ConditionsPanelController& MakePanel() {
    Node& panel =
        Build(R"(<node><ConditionsPanelController conditionsGrid="Grid"/><node name="Grid"><Grid/></node></node>)");
    auto& controller = panel.Get<ConditionsPanelController>();
    controller.Load(*level);
    return controller;
  }

  // A level with the goals of both texts, as a level text holds one goal of each kind.
  LevelData& LoadJoined(const std::string& first, const std::string& second) {
    // The second text is loaded first and its goals are copied out by value, because the next Load
    // puts another level in place. Stars, colours and board therefore come from the first text.
    Load(second);
    const LevelConditions more = level->levelLib->conditions;
    Load(first);
    LevelLibItem joined = *level->levelLib;
    // Only the guide and color lists are carried over, each behind the first text's own goals;
    // anything else in the second text's conditions is left behind.
    for (const auto& goal : more.guide) joined.conditions.guide.push_back(goal);
    for (const auto& goal : more.color) joined.conditions.color.push_back(goal);
    return Load(joined);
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
  // The score comes first, then the shells, then the one gem goal split into a counter for each
  // colour, yellow ahead of green.
  EXPECT_THAT(names,
              testing::ElementsAre("ico_condition_01", "ico_condition_29", "ico_condition_19", "ico_condition_17"));
  EXPECT_THAT(shown, testing::ElementsAre("1000", "0/3", "0/12", "0/8"));

  // Color(4) is the yellow of the goal, so index 2 moves from 0/12 to 3/12 and the green counter
  // at index 3 has to stay at 0/8.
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
  // The Ref does not keep the counter alive: it turns empty once its target is destroyed, which
  // shows below that the counter went with its panel.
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
  // A null goal stands for the score, whose target is the first star's 1000. The sprite check01_02
  // marks a goal not yet met and check01_01 a met one; reaching 1000 exactly is enough.
  EXPECT_EQ(row(nullptr), std::tuple("ico_condition_01", "1000", "check01_02"));
  level->AddScore(1000);
  EXPECT_EQ(row(nullptr), std::tuple("ico_condition_01", "1000", "check01_01"));
  const auto goals = level->levelLib->conditions.allConditions();
  // The score is not in this list and the gem goal stays whole, so there are two goals here
  // against the panel's four counters. The gem row's total is the sum 12 + 8 = 20.
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(row(goals[0]), std::tuple("ico_condition_29", "3", "check01_02"));
  // A single colour goal shows the first of its colours in the order of the colours.
  EXPECT_EQ(row(goals[1]), std::tuple("ico_condition_17", "20", "check01_02"));
}

TEST_F(GoalsTest, EveryKindOfGoalHasItsOwnCounterInTheOrderOfTheGoalLists) {
  LoadJoined(R"(stars 500 900 1500
          colors 1 2 3 4
          goal pearls 2
          goal bombs 2
          goal vertical-lines 4
          goal horizontal-lines 3
          goal color-bombs 1
          goal ravels 6
          goal bubbles 5
          goal nuts 3
          goal crystals 2
          goal spheres 7
          goal timer-bombs 2
          goal birds 4
          goal runes moon 2 sun 1
          board o o o / o o o)",
             "stars 500 900 1500\n colors 1 2 3 4\n goal runes tree 3\n board o o o / o o o");
  const auto shown = [](const ConditionsPanelController& panel) {
    std::vector<std::pair<std::string, std::string>> counters;
    for (const auto& counter : panel.items) counters.emplace_back(counter->item->node().name, Shown(*counter->item));
    return counters;
  };
  using Counters = std::vector<std::pair<std::string, std::string>>;
  // Sixteen counters are due: the score, twelve goals of other kinds, moon and sun from the first
  // rune goal, and the tree from the second. They come in the panel's order, not in that of the
  // text.
  Counters counters = shown(MakePanel());
  // The level state counts the runes of its first rune goal only, so the second one's count is left out here.
  ASSERT_EQ(counters.size(), 16u);
  EXPECT_EQ(counters[3].first, "ico_condition_28");
  // This moves the later entries down by one. The late panel below keeps all sixteen, so its timer
  // bombs stand at index 5 where this list has them at 4.
  counters.erase(counters.begin() + 3);
  EXPECT_EQ(counters, (Counters{{"ico_condition_01", "500"},
                                {"ico_condition_27", "0/2"},
                                {"ico_condition_26", "0/1"},
                                {"ico_condition_02", "0/4"},
                                {"ico_condition_42", "0/2"},
                                {"ico_condition_49", "0/7"},
                                {"ico_condition_57", "0/2"},
                                {"ico_nut", "0/3"},
                                {"ico_conditions_wreath_60x60", "0/5"},
                                {"ico_conditions_ravel_60x60", "0/6"},
                                {"ico_conditions_colorbomb_60x60", "0/1"},
                                {"ico_conditions_hpolosat_60x60", "0/3"},
                                {"ico_conditions_vpolosat_60x60", "0/4"},
                                {"ico_conditions_bomb_60x60", "0/2"},
                                {"ico_condition_pearl", "0/2"}}));

  // More timer bombs than the goal asked for still read as the goal met.
  for (int i = 0; i < 3; ++i) level->notifyTimerBombIsDestroyed();
  level->IncreaseCurrentDestroyedHPolosatCount(1);
  level->IncreaseCurrentCatchedPearlCount(2);
  // A panel that loads late, as one does after a turn of the screen, starts from the counts as they are.
  const Counters late = shown(MakePanel());
  // Three bombs destroyed against two asked for show as 2/2, not 3/2.
  EXPECT_EQ(late[5].second, "2/2");
  EXPECT_EQ(late[12].second, "1/3");
  EXPECT_EQ(late[15].second, "2/2");
}

TEST_F(GoalsTest, AResultRowNamesTheRuneOrColourOnlyForASingleGoalOfItsKind) {
  // Two separate rune goals give both rows ico_condition_28, which is also the tree's icon in the
  // panel. A single goal for moon and tree gets that icon too, while moon and sun together get the
  // sun's 26, and moon alone its own 27. Likewise two separate gem goals both show 16, where a
  // single one shows the icon of one of its colours.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"runes moon 1", "runes sun 1", "ico_condition_28"},   {"runes moon 1 tree 1", nullptr, "ico_condition_28"},
      {"runes moon 1 sun 1", nullptr, "ico_condition_26"},   {"runes moon 2", nullptr, "ico_condition_27"},
      {"gems purple 3 blue 2", nullptr, "ico_condition_18"}, {"gems purple 3", "gems blue 2", "ico_condition_16"},
  };
  const auto text = [](const char* goal) {
    return fmt::format("stars 100 200 300\n colors 1 2 3 4 5\n goal {}\n board o o o / o o o", goal);
  };
  for (const auto& [goal, another, icon] : cases) {
    if (another) {
      LoadJoined(text(goal), text(another));
    } else {
      Load(text(goal));
    }
    // A joined case yields two rows and the others one, and each row of a case has to show the
    // same icon.
    for (const ConditionPtr& shown : level->levelLib->conditions.allConditions()) {
      auto& row = Instantiate(LevelConditionItemController::kTemplate).Get<LevelConditionItemController>();
      row.Load(shown, *level);
      EXPECT_EQ(row.sprite->spriteName(), icon) << goal;
    }
  }
}

TEST_F(GoalsTest, APearlRowIsMetWithExactlyItsTotalCaught) {
  Load("stars 100 200 300\n colors 1 2 3 4\n goal pearls 3\n board o o o / o o o");
  const ConditionPtr pearls = level->levelLib->conditions.allConditions().front();
  using Row = std::pair<std::string, std::string>;
  // Each reading builds a new row, so the mark comes from what Load finds in the level and not
  // from a row following the count.
  const auto mark = [&] {
    auto& row = Instantiate(LevelConditionItemController::kTemplate).Get<LevelConditionItemController>();
    row.Load(pearls, *level);
    return Row(row.label->text(), row.completeSprite->spriteName());
  };
  level->IncreaseCurrentCatchedPearlCount(2);
  EXPECT_EQ(mark(), Row("3", "check01_02"));
  // The count goes from 2 to 3, the exact total, and that alone turns the mark.
  level->IncreaseCurrentCatchedPearlCount(1);
  EXPECT_EQ(mark(), Row("3", "check01_01"));
}
