#include "base/Lists.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "map/chests/Chest.h"
#include "map/chests/ChestLibrary.h"
#include "player/PlayerTest.h"
#include "shop/currency/CurrencyLibrary.h"
#include "ui/windows/InterfacePanel.h"

// The first tale's map for a signed-in player who has won the stars of its first chest, which here needs those of
// the first level.
class ChestOnTheMap : public TitleTest {
protected:
  void Configure(Options& options) override { options.offline = true; }
  void SetUp() override {
    TitleTest::SetUp();
    UserData& user = UserData::instance();
    for (auto& record : ChestLibrary::instance->items) {
      if (record->id != 21) continue;
      auto nearer = std::make_shared<ChestLibItem>(*record);
      nearer->needs = Needs(Json::Parse(R"({"star_zone": [{"id": 2, "count": 3}]})"));
      record = nearer;
    }
    ChestLibrary::instance->Index();
    user.levelStatistics.AddCompletionResult(UsualLevel(1), 1000000);
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
    // The map's hint over the next level would take the first tap after it shows.
    user.tutorial.PassScenario(PlayerTutorialData::HIGHLIGHT_LEVEL);
    user.money.AddCount(CurrencyLibrary::kCoinName, 100 - user.money.coins());
    Do(R"(tap Landscape/Beckon/Play
          until /scene "MapScene"
          until /busy false)");
  }
};

// Whatever ends the game while the coins are still in flight, the stored profile already has both the opened chest
// and its coins, and the end of the flight pays nothing more. The counter counts them as they land.
TEST_F(ChestOnTheMap, PaysOnceAndSavesTheCoinsWithTheOpening) {
  UserData& user = UserData::instance();
  const auto counter = [] { return InterfacePanel()->Child("Top/Coins/Count").Get<Label>().text(); };
  Do("tap Pillows/chest_1\nwait 0.2");
  const Json stored = Json::Parse(Prefs().Get("local_0"));
  EXPECT_EQ(stored.Path("statistics/chest").AsText(), "21");
  EXPECT_EQ(stored.Path("money/currency").AsText(), "150");
  EXPECT_EQ(user.money.coins(), 150);
  EXPECT_EQ(counter(), "100");

  Do("wait 8");
  EXPECT_EQ(user.money.coins(), 150);
  EXPECT_EQ(counter(), "150");
  Do("tap Pillows/chest_1\nwait 1");
  EXPECT_EQ(user.money.coins(), 150);
}

// A chest that needs more stars than the tale has given stays shut and says how many are still to win, down to the
// last one.
TEST_F(ChestOnTheMap, StaysShutWhileAStarIsMissingAndSaysHowMany) {
  UserData& user = UserData::instance();
  Chest& chest = *Scene::Find("Pillows/chest_1")->FindBelow<Chest>();
  const int won = chest.countStar;
  for (const int missing : {1, 8}) {
    chest.countStar = won + missing;
    Do(R"(tap Pillows/chest_1
          until /windows ["AlertWindowController"])");
    Do(fmt::format(R"(expect /texts has "Win more stars in this tale to open the chest. Stars still to win: {}")",
                   missing));
    Do("back\nuntil /windows []");
    EXPECT_FALSE(Contains(user.chests, chest.id)) << missing << " missing";
    EXPECT_EQ(user.money.coins(), 100) << missing << " missing";
  }
}
