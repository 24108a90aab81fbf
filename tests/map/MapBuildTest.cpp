#include "app/scenes/SceneManager.h"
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
