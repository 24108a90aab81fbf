#include "app/AppTest.h"
#include "app/texts/LocaleManager.h"
#include "app/util/QVExtension.h"
#include "engine/ui/Label.h"
#include "map/hud/TopBar.h"
#include "player/UserData.h"

// The top bar that the game's screens share, as the map carries it: its counters follow the profile for as long as the
// bar lasts, and its timer counts down to the next life once a second until the lives are full.
TEST_F(TitleTest, TheTopBarFollowsTheProfileWhileItLasts) {
  UserData& user = UserData::instance();
  const int moneyListeners = user.money.onMoneyChange.size();
  user.life.ChangeCount(-1);
  user.life.lastAutoIncrementTime = QVExtension::GetTimestamp() - user.life.autoIncrementPeriod + 65;
  Node& bar = Build(R"(<node>
    <TopBar moneyCountLabel="Coins" lifeCountLabel="Lives" lifeTimeLabel="Time"/>
    <node name="Coins"><Label/></node><node name="Lives"><Label/></node><node name="Time"><Label/></node>
  </node>)");
  const auto shown = [&](const char* part) { return bar.Child(part).Get<Label>().text(); };
  Tick();
  EXPECT_EQ(shown("Coins"), std::to_string(user.money.coins()));
  EXPECT_EQ(shown("Lives"), fmt::format("{}/{}", user.life.maxCount() - 1, user.life.maxCount()));
  EXPECT_EQ(shown("Time"), "01:05");
  Do("wait 1");
  EXPECT_EQ(shown("Time"), "01:04");

  user.life.ChangeCount(1);
  EXPECT_EQ(shown("Lives"), fmt::format("{}/{}", user.life.maxCount(), user.life.maxCount()));
  EXPECT_EQ(shown("Time"), LocaleManager::instance().GetItem("lives-are-full"));
  EXPECT_FALSE(bar.Get<TopBar>().IsPending("UpdateLifeTime")) << "a full count stops the timer";

  user.money.AddCount("currency", 40);
  EXPECT_EQ(shown("Coins"), std::to_string(user.money.coins()));
  EXPECT_EQ(user.money.onMoneyChange.size(), moneyListeners + 1);
  Destroy(bar);
  Tick();
  EXPECT_EQ(user.money.onMoneyChange.size(), moneyListeners) << "the bar stops listening when it goes";
}
