#include "app/AppTest.h"
#include "app/catalogs/Controls.h"
#include "app/util/QVExtension.h"
#include "map/hud/MapUI.h"
#include "player/UserData.h"

using RateAppTrigger = TitleTest;

// Whether the map asks for a rating after a win: online, switched on, still wanted by the player, long enough after
// the last time it asked, and at or past the level it waits for.
TEST_F(RateAppTrigger, AsksOnlyWhenEveryConditionHolds) {
  const Controls& controls = *Controls::instance;
  UserData& user = UserData::instance();
  const int level = controls.rateTriggerLevel, gap = controls.timeForRateAppWindowAfterLastShowing;
  ASSERT_TRUE(controls.rateTriggerEnabled);
  const struct {
    const char* what;
    bool wanted;
    int secondsSinceAsked, dot;
    bool asked;
  } cases[] = {
      {"one second past the gap", true, gap + 1, level, true}, {"exactly the gap", true, gap, level, false},
      {"past the level", true, gap + 1, level + 5, true},      {"before the level", true, gap + 1, level - 1, false},
      {"no longer wanted", false, gap + 1, level, false},
  };
  for (const auto& test : cases) {
    user.needShowRateApp = test.wanted;
    user.lastShowRateApp = QVExtension::GetTimestamp() - test.secondsSinceAsked;
    MapUI::SetNeedShowRateApp(!test.asked);
    MapUI::CheckNeedShowRateApp(test.dot);
    EXPECT_EQ(MapUI::NeedShowRateApp(), test.asked) << test.what;
  }
  user.needShowRateApp = true;
  user.lastShowRateApp = QVExtension::GetTimestamp() - gap - 1;
  MapUI::SetNeedShowRateApp(true);
  Controls::instance->rateTriggerEnabled = false;
  MapUI::CheckNeedShowRateApp(level);
  EXPECT_FALSE(MapUI::NeedShowRateApp()) << "switched off";
}
