#include "app/scenes/SceneManager.h"
#include "engine/scene/Scene.h"
#include "level/catalogs/ZoneLibrary.h"
#include "map/catalogs/ZoneRecords.h"
#include "player/PlayerTest.h"

// A tale whose map cannot be had (its bundle is refused, or the network is down) leads to the book of tales with
// the connection alert, and the veil does not stay up over it.
class MapWithoutItsBundle : public TitleTest, public testing::WithParamInterface<bool> {
protected:
  void Configure(Options& options) override { options.offline = GetParam(); }
};

TEST_P(MapWithoutItsBundle, LeadsToTheBookWithTheAlert) {
  // The last tale's map is the one that comes as a download; here the download is refused.
  Tolerate("map_5");
  Do("reply /bundles/map_5.orvex3d 404 gone");
  SceneManager::instance->ShowMap(5);
  Do(R"(until /scene "TalesScene"
        wait 0.5
        until /busy false)");
  EXPECT_NE(State("/texts").Compact().find("No connection"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(OnlineAndOffline, MapWithoutItsBundle, testing::Bool());

// The characters of the first tale, on a player who has won its first level. A trigger counts once the player has
// gone past its level, later ones override earlier ones, and one whose level cannot be read does not count.
class MapCharacters : public TitleTest {
protected:
  void Configure(Options& options) override { options.offline = true; }
};

TEST_F(MapCharacters, FollowTheTriggersThePlayerHasPassed) {
  const auto trigger = [](int level, const std::vector<std::pair<std::string, bool>>& tags) {
    ZoneTrigger made;
    made.eventId = level ? std::to_string(level) : "";
    for (const auto& [tag, shown] : tags) {
      ZoneTriggerParameter& parameter = made.parameters.emplace_back();
      parameter.charName = tag;
      parameter.isShow = shown;
    }
    return made;
  };
  const int won = UsualLevel(1).id, next = UsualLevel(2).id;
  auto& zones = ZoneLibrary::instance->items;
  for (ZonePtr& zone : zones) {
    if (zone->id != LevelStatisticsData::kFirstZone) continue;
    auto rewritten = std::make_shared<ZoneLibItem>(*zone);
    ZoneTrigger unreadable = trigger(0, {{"char_1", false}});
    unreadable.eventId = "soon";
    rewritten->triggers = {trigger(0, {{"char_1", true}, {"char_2", true}}), trigger(won, {{"char_2", false}}),
                           trigger(next, {{"char_1", false}}), unreadable};
    zone = rewritten;
  }
  ZoneLibrary::instance->Index();
  UserData::instance().tutorial.PassScenario(PlayerTutorialData::HIGHLIGHT_LEVEL);
  UserData::instance().levelStatistics.AddCompletionResult(UsualLevel(1), 1000000);
  Do(R"(tap Landscape/Beckon/Play
        until /scene "MapScene"
        until /busy false)");

  std::vector<std::string> shown;
  for (const Ref<Node>& character : Scene::Find("Map/Characters")->children()) shown.push_back(character->name);
  EXPECT_FALSE(shown.empty());
  for (const std::string& name : shown) EXPECT_TRUE(name.starts_with("char_1")) << name;
}
