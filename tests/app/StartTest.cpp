/*
 * Follows the game from its first steps to the title and the map: the version check, the chain of
 * start steps, the loading screen, saving, and switches between scenes. The first tests use plain
 * objects. The others drive a running game with short scripts given to Do(), which set up server
 * replies, move the clock and wait for texts or scenes, and then read the game's shared instances
 * directly. Several of them set `saveBlock` or the tutorial flag on those instances before the
 * step they check.
 */
#include "AppTest.h"
#include "app/Main.h"
#include "app/catalogs/Controls.h"
#include "app/downloads/DLCManager.h"
#include "app/scenes/SceneManager.h"
#include "app/start/AppVersionChecker.h"
#include "app/start/CallChain.h"
#include "base/Bundle.h"
#include "engine/resources/Resources.h"
#include "level/catalogs/LevelLibrary.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

TEST(VersionGate, ComparesThreeNumbers) {
  // Parts compare as numbers, so 10 is above 2. A missing or unreadable part counts as 0, a fourth
  // part is ignored, and an empty version on either side never makes the current one older.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.4.2", "1.4.10", true}, {"1.4.0", "1.4", false}, {"2.0", "1.9.9", false},    {"1.0.0", "", false},
      {"", "2", false},          {"1.x", "1.0.1", true},  {"1.0.0", "1.0.0.9", false}};
  for (const auto& [current, server, older] : cases) {
    EXPECT_EQ(AppVersionChecker::IsOlder(current, server), older) << current << " " << server;
  }
}

TEST(StartChain, RunsEachStepOnceAlsoWhenAStepEndsTheChainFromInsideItself) {
  std::vector<std::string> heard;
  int completed = 0;
  CallChain chain([&] { ++completed; });
  const std::string later(64, 'l');  // Long enough to live on the heap, where a freed step would show.
  chain.AddChain([&] { heard.push_back("first"); });
  chain.AddChain([&, later] {
    // This ends the chain while the step is still running. The step reads its captured text
    // afterwards, so the chain must keep it alive until it returns.
    chain.ChainComplete();
    heard.push_back(later);
  });
  chain.Start();
  // Start() runs the first step only; the next one waits for ChainComplete().
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
  chain.ChainComplete();
  EXPECT_EQ(heard, (std::vector<std::string>{"first", later}));
  EXPECT_EQ(completed, 1);

  // A stopped chain stays stopped: a step added later is not run, even after another Start().
  chain.Stop();
  chain.AddChain([&] { heard.push_back("after the stop"); });
  chain.Start();
  EXPECT_EQ(heard.size(), 2u);
}

using Loading = GameTest;

TEST_F(Loading, RestsWhileTheSyncIsOutAndAsksForOneScene) {
  Tolerate("Request Failed");
  Prefs().Set("uniqueId", "known");
  // The server never answers the sync, so the bar rests at 91% until the request fails. With an id
  // already stored one silent reply is enough; the next test has none and queues two.
  Do(R"(reply mobile_sync/default silent
        wait 10
        expect /texts has "91%"
        expect /texts has "Loading...")");
  int switches = 0;
  SceneManager::instance->OnSceneChange.Add(Forever(), [&] { ++switches; });
  Do("until /texts has \"100%\"");
  EXPECT_TRUE(SceneManager::instance->IsStartScene());
  Do("wait 5");
  // The wait gives a second request for the scene time to show itself.
  EXPECT_EQ(switches, 1);
}

TEST_F(Loading, FinishesWhenTheNetworkDropsBehindTheRequestForAnId) {
  Tolerate("Request Failed");
  Do(R"(reply mobile_sync/default silent
        reply mobile_sync/default silent
        wait 2
        network off
        until /scene "StartScene")");
}

TEST_F(TitleTest, NothingIsSavedWhileTheProfileIsBeingSwitched) {
  UserData& user = UserData::instance();
  user.levelStatistics.AddCompletionResult(*LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, 1), 100000);
  Do("pause\nresume");
  const std::string saved = Prefs().Get("local_0");
  // Without a first save, the comparison at the end could pass on two empty texts.
  ASSERT_NE(saved, "");

  // The coins make the profile differ from the saved one, so a save that slipped through on pause
  // or on quitting would change the text.
  user.money.AddCount(CurrencyLibrary::kCoinName, 5);
  Main::instance->saveBlock = true;
  Do("pause\nresume");
  driver->Quit();
  EXPECT_EQ(Prefs().Get("local_0"), saved);
}

// Once the profile is read, the lives catch up with the time away at every return to the game, also in the middle of a
// sign-in, which holds the saves back.
TEST_F(TitleTest, LivesCatchUpOnReturnWhileASignInHoldsTheSaves) {
  PlayerLifeData& life = UserData::instance().life;
  // Five lives less two leave three, and the return has to bring both back.
  life.ChangeCount(-2);
  ASSERT_EQ(life.count, 3);
  Main::instance->saveBlock = true;
  Do("pause\nclock 3700\nresume");
  EXPECT_EQ(life.count, 5);
}

TEST_F(TitleTest, ATurnIsAnnouncedAtTheEndOfItsTenthFrame) {
  std::vector<ScreenOrientation> heard;
  SceneManager::instance->onScreenOrientationChange.Add(Forever(),
                                                        [&](ScreenOrientation turn) { heard.push_back(turn); });
  driver->Resize(720, 1280);
  // Nine frames after the resize nothing may have been announced; the tenth brings exactly one
  // call.
  Tick(9);
  EXPECT_THAT(heard, testing::IsEmpty());
  Tick();
  EXPECT_THAT(heard, testing::ElementsAre(ScreenOrientation::Portrait));
}

TEST_F(TitleTest, TheMapOpensOnTheZoneThatThePlayerHasReached) {
  Tolerate("The scene MapScene cannot be loaded");  // The zone is chosen all the same.
  UserData& user = UserData::instance();
  user.isShowTutorial = true;
  // Sets the stored zone and the level under construction, opens the map and returns the zone that
  // ShowMap() has written back. The scene itself fails to load, which does not matter here.
  const auto zoneAfter = [&](int lastTale, int underConstruction) {
    user.lastTale = lastTale;
    Controls::instance->underConstructionTriggerLevel = underConstruction;
    SceneManager::instance->ShowMap();
    return user.lastTale;
  };
  EXPECT_EQ(zoneAfter(0, 3), 2);
  // A stored 4 stands where 0 was raised to 2; only the construction level 2 below pulls it back.
  EXPECT_EQ(zoneAfter(4, 3), 4);
  EXPECT_EQ(zoneAfter(4, 2), 2) << "the player stands on the last level that can be played";
  EXPECT_EQ(zoneAfter(4, 9999), 4) << "there is no such level";
  EXPECT_EQ(FailureOf([] { SceneManager::instance->ShowLevel(nullptr); }), "Level not found!");
}

// A scene that cannot be read leaves the player where they were, with the screen uncovered and the title's buttons
// answering, whether its template is missing or damaged.
TEST_F(TitleTest, AFailedSwitchKeepsTheCurrentSceneAndUncoversTheScreen) {
  Tolerate("cannot be loaded, so the game stays on StartScene");
  // The market has never been a scene of its own, and here its template is damaged; no scene is called Undefined.
  Service<Resources>().Mount(
      std::make_shared<Bundle>(Bundle::Assets{{"templates/Scenes/MarketScene.xml", "<node><broken"}}));
  UserData::instance().isShowTutorial = true;
  SceneManager& scenes = *SceneManager::instance;
  // The unary plus turns each lambda into a plain function pointer. Two lambdas have two types,
  // and the list needs a single one.
  for (const auto ask : {+[] { SceneManager::instance->ShowScene(SceneManager::scenes::MarketScene); },
                         +[] { SceneManager::instance->ShowScene(SceneManager::scenes::Undefined); }}) {
    // The loading window and the splash are up before the switch is asked for, so the checks below
    // show that the failure takes both away.
    WindowsManager::instance->ShowLoading();
    scenes.ShowSplash();
    ask();
    Do("wait 1.5");
    EXPECT_TRUE(scenes.IsStartScene());
    EXPECT_FALSE(scenes.IsSwitching());
    EXPECT_FALSE(DLCManager::hasErrorDownloadBundle);
    Do("expect /busy false\nexpect /scene \"StartScene\"");
  }
  Do("expect /buttons has {\"name\": \"Play\"}");
}
