#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "map/daily/WindowDailyBonusController.h"
#include "player/PlayerTest.h"
#include "ui/windows/WindowsManager.h"

using DailyWindow = TitleTest;

// A day of two tasks, the first of them done: the window still lays out its three cards, of which the third keeps the
// look of the template; the title of the task that is done is outlined in its own colour.
TEST_F(DailyWindow, KeepsItsThreeCardsAndMarksATaskDone) {
  UserData::instance().levelStatistics.AddCompletionResult(UsualLevel(1), 5000);
  const Json day = Json::Parse(fmt::format(R"({{"response": {{"data": {{"day_index": 3,
      "points": [{{"id": {}, "count": 1, "point": 900, "day": 3}}, {{"id": {}, "count": 0, "point": 0, "day": 3}}],
      "drop": [{{"id": 3, "drop_id": 1, "taken": "no"}}]}}}}}})",
                                           UsualLevel(1).id, UsualLevel(2).id));
  Do("reply mobile_daily_bonus/get 200 " + day.Compact());
  WindowsManager::instance->ShowDailyBonus();
  Do("until /windows [\"WindowDailyBonusController\"]\nuntil /texts has \"Task 2\"");

  const std::vector<Ref<WindowDailyTaskController>> cards = Scene::FindAll<WindowDailyTaskController>();
  ASSERT_EQ(cards.size(), 3u);
  const auto title = [&](int card) -> const Label& { return cards[card]->node().Child("Title").Get<Label>(); };
  EXPECT_EQ(title(0).text(), "Task 1");
  EXPECT_EQ(title(1).text(), "Task 2");
  EXPECT_EQ(title(2).text(), "");
  ASSERT_TRUE(title(0).ink && title(1).ink);
  EXPECT_EQ(*title(0).ink, Color::Hex(0x164f2a));
  EXPECT_EQ(*title(1).ink, Color::Hex(0x6b3a17));
  EXPECT_TRUE(cards[0]->node().Child("Done").IsActive());
  EXPECT_FALSE(cards[2]->node().Child("Done").IsActive());
}

// Turning the screen swaps the window's layouts at once, with no veil over the quests.
TEST_F(DailyWindow, TurnsWithoutAVeil) {
  UserData::instance().levelStatistics.AddCompletionResult(UsualLevel(1), 5000);
  WindowsManager::instance->ShowDailyBonus();
  Do("until /windows [\"WindowDailyBonusController\"]\nuntil /texts has \"Task 3\"\nuntil /busy false");
  Do("size 720x1280\nwait 0.1\nexpect /busy false");
  const Ref<WindowDailyBonusController> window = Scene::Find<WindowDailyBonusController>();
  EXPECT_TRUE(window->uiPortrait->IsActive());
  EXPECT_FALSE(window->uiLandscape->IsActive());
}
