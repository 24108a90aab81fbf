#include "app/scenes/SceneManager.h"
#include "level/catalogs/LevelLibrary.h"
#include "map/events/Integrations.h"
#include "map/hud/MapUI.h"
#include "platform/Clock.h"
#include "player/PlayerTest.h"

namespace {

constexpr int kGoal = 6;
constexpr double kSecondsLeft = 90061;  // A day, an hour, a minute and a second.

const LevelLibItem& EventLevel(int dot) {
  const LevelPtr level = LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_ADVERTISING, dot);
  if (!level) throw Error("No event level at dot {}", dot);
  return *level;
}

}  // namespace

// The packed Lantern Fair with a goal of six stars, a day and a bit before its end, offline on the title.
class EventZone : public TitleTest {
protected:
  void Configure(Options& options) override {
    options.offline = true;
    options.time = Json::Parse(Files::Read(SourcePath("content/catalogs/integration.json")))
                       .Path("items/0/dateFinish")
                       .AsDouble() -
                   kSecondsLeft;
  }
  void SetUp() override {
    TitleTest::SetUp();
    auto& items = IntegrationLibrary::instance->items;
    auto nearer = std::make_shared<IntegrationLibItem>(*items.front());
    nearer->stars = kGoal;
    items.front() = nearer;
    IntegrationLibrary::instance->Index();
    fair = nearer;
    // The first visit's hint at the next level would take the first tap.
    UserData::instance().tutorial.PassScenario(PlayerTutorialData::HIGHLIGHT_LEVEL);
  }

  void Win(int dot, int stars) {
    const LevelLibItem& level = EventLevel(dot);
    UserData::instance().levelStatistics.AddCompletionResult(level, level.gradingPoints.at(stars - 1));
  }
  int Boosts() const {
    int count = 0;
    for (const BoostDropItem& boost : fair->drops.GetBoostItems()) {
      count += UserData::instance().boosts.GetValue(boost.libItem);
    }
    return count;
  }
  void OpenMap() {
    UserData::instance().levelStatistics.AddCompletionResult(UsualLevel(1), 1000000);
    Do("tap Landscape/Beckon/Play\nuntil /scene \"MapScene\"\nuntil /busy false\nwait 0.5");
  }

  IntegrationPtr fair;
};

// Live from its first second to its last, both included; a second too early or too late it is not.
TEST_F(EventZone, IsLiveWithinItsDatesBothIncluded) {
  const double now = Service<Clock>().UtcSeconds();
  const struct {
    double start, finish;
    bool live;
  } cases[] = {{now, now + 10, true}, {now - 10, now, true}, {now + 1, now + 10, false}, {now - 10, now - 1, false}};
  auto& items = IntegrationLibrary::instance->items;
  for (const auto& test : cases) {
    auto dated = std::make_shared<IntegrationLibItem>(*fair);
    dated->dateStart = test.start;
    dated->dateFinish = test.finish;
    items = {dated};
    EXPECT_EQ(IntegrationLibrary::instance->GetCurrentLiveIntegrations().size(), test.live ? 1u : 0u)
        << test.start - now << " to " << test.finish - now;
  }
}

// Two records with one text id: every look-up finds the first; an empty or unknown id finds none.
TEST_F(EventZone, LooksUpTheFirstOfATextId) {
  auto second = std::make_shared<IntegrationLibItem>(*fair);
  second->id = fair->id + 1;
  second->stars = kGoal + 1;
  IntegrationLibrary::instance->items.push_back(second);
  EXPECT_EQ(IntegrationLibrary::instance->GetIntegrationByTextId(fair->integrationId)->stars, kGoal);
  EXPECT_EQ(IntegrationLibrary::instance->GetIntegrationByTextId(""), nullptr);
  EXPECT_EQ(IntegrationLibrary::instance->GetIntegrationByTextId("no_such_fair"), nullptr);
  EXPECT_EQ(IntegrationController::GetTimeToEndIntegration("no_such_fair"), 0);
  EXPECT_EQ(IntegrationLibrary::instance->GetIntegrationByLevel(EventLevel(2).id), fair);
  EXPECT_EQ(IntegrationLibrary::instance->GetIntegrationByLevel(UsualLevel(2).id), nullptr);
}

// Short of the goal nothing is paid; the win that reaches it exactly pays once, and the map opens the prize window
// even though opening a tale's map has cleared the zone in play. The event's button is gone for good.
TEST_F(EventZone, PaysOnceWhenTheGoalIsReached) {
  IntegrationsManager& zones = IntegrationsManager::Instance();
  zones.SetCurrentIntegration(fair->integrationId);
  const int before = Boosts();
  Win(1, 3);
  Win(2, 2);
  zones.TryGiveRewardForCurrentIntegration();
  EXPECT_EQ(Boosts(), before);
  EXPECT_FALSE(MapUI::NeedShowIntegrationReward());

  Win(3, 1);
  zones.TryGiveRewardForCurrentIntegration();
  EXPECT_EQ(Boosts(), before + 4);
  Win(4, 3);
  zones.TryGiveRewardForCurrentIntegration();
  EXPECT_EQ(Boosts(), before + 4);
  const Json stored = Json::Parse(Prefs().Get("local_0"));
  EXPECT_EQ(stored["integrations"].AsText(), "lantern_fair");

  SceneManager::instance->ShowMap(2);
  Do("until /scene \"MapScene\"\nuntil /busy false\nwait 0.5");
  EXPECT_EQ(zones.currentIntegration, nullptr);
  EXPECT_EQ(State("/windows"), Json::Parse(R"(["IntegrationRewardController"])"));
  EXPECT_EQ(Do("tap WindowIntegrationReward/Ok\nuntil /windows []\nstate /buttons").Compact().find("IntegrationButton"),
            std::string::npos);
}

// The window counts the days into the hours; the second level stays shut until the first is won, and the first
// starts its level.
TEST_F(EventZone, WindowShowsTheTimeLeftAndOpensLevelsInTurn) {
  OpenMap();
  Do(R"(tap IntegrationButton lantern_fair
        until /windows ["WindowIntegrationController"])");
  // The start of the game has taken a few seconds of the 25:01:01.
  EXPECT_THAT(State("/texts").Compact(), testing::ContainsRegex("\"25:0[01]:[0-9][0-9]\""));
  EXPECT_THAT(State("/texts").Compact(), testing::HasSubstr("/6"));
  Do(R"(tap Landscape/List/Rows/Level 2/Play
        until /windows ["WindowIntegrationController", "AlertWindowController"])");
  EXPECT_THAT(State("/texts").Compact(), testing::HasSubstr("Win level 1 first"));
  Do(R"(back
        until /windows ["WindowIntegrationController"]
        tap Landscape/List/Rows/Level 1/Play
        until /scene "LevelScene")");
  EXPECT_EQ(IntegrationsManager::Instance().currentIntegration, fair);
}

// The window gives itself up once the event has run out, and the button hides itself on the same second.
TEST_F(EventZone, WindowAndButtonGoWhenTheEventEnds) {
  OpenMap();
  Do(R"(tap IntegrationButton lantern_fair
        until /windows ["WindowIntegrationController"])");
  Do(fmt::format("clock {}\nwait 2\nuntil /windows []", kSecondsLeft));
  EXPECT_EQ(State("/buttons").Compact().find("IntegrationButton"), std::string::npos);
}

// Played from the map: the win that reaches the goal pays as its window closes, and the map that follows shows the
// prize and no longer offers the event.
TEST_F(EventZone, TheWinThatReachesTheGoalShowsThePrizeOnTheMap) {
  Win(1, 3);
  Win(2, 2);
  const int before = Boosts();
  OpenMap();
  Do(R"(tap IntegrationButton lantern_fair
        until /windows ["WindowIntegrationController"]
        tap Landscape/List/Rows/Level 3/Play
        until /scene "LevelScene"
        until /busy false
        autoplay
        until /levelResult "ShowLevelWin"
        until /buttons has {"name": "UI Root/Panel/WindowLevelWin/Frame/Close"}
        tap WindowLevelWin/Frame/Close
        until /scene "MapScene"
        until /windows ["IntegrationRewardController"])");
  EXPECT_EQ(Boosts(), before + 4);
  EXPECT_EQ(Json::Parse(Prefs().Get("local_0"))["integrations"].AsText(), "lantern_fair");
  Do(R"(until /buttons has {"name": "UI Root/Panel/WindowIntegrationReward/Ok"}
        tap WindowIntegrationReward/Ok
        until /windows [])");
  EXPECT_EQ(State("/buttons").Compact().find("IntegrationButton"), std::string::npos);
}

// With the first three levels won the list opens two rows on, so that the level to play next is near its top.
TEST_F(EventZone, WindowOpensAtTheLevelToPlayNext) {
  const auto cells = [this] {
    std::vector<std::string> shown;
    const Json buttons = State("/buttons");
    for (const Json& button : buttons.items()) {
      const std::string name = button["name"].AsText();
      if (name.find("Landscape/List/Rows/Level ") != std::string::npos)
        shown.push_back(name.substr(name.rfind('/') - 7, 7));
    }
    return shown;
  };
  OpenMap();
  Do(R"(tap IntegrationButton lantern_fair
        until /windows ["WindowIntegrationController"]
        wait 1)");
  EXPECT_THAT(cells(), testing::ElementsAre("Level 1", "Level 2", "Level 3", "Level 4"));
  Do("tap WindowIntegration/Landscape/Frame/Close\nuntil /windows []");
  for (const int dot : {1, 2, 3}) Win(dot, 1);
  Do(R"(tap IntegrationButton lantern_fair
        until /windows ["WindowIntegrationController"]
        wait 1)");
  EXPECT_THAT(cells(), testing::ElementsAre("Level 3", "Level 4", "Level 5", "Level 6"));
}
