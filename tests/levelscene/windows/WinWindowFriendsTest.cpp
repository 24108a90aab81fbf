#include "app/downloads/DownloadTexture.h"
#include "app/settings/SettingsManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "levelscene/windows/LevelWinWindowController.h"
#include "player/UserData.h"
#include "social/friends/FriendsManager.h"
#include "support/Fixtures.h"
#include "ui/windows/WindowsManager.h"

// The win window of a player signed in on VK, whose friends A, B and C have played level 2. N, who has no first name,
// and P, who has no picture, are friends too.
class WinWindowFriends : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    Tolerate("");  // The sandbox has neither these friends' pictures nor the map's scene.
    Do("show ShowAbortLevel\ntap Stay\nwait 1");
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::platform, "vk");
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
    SettingsManager::SetSettingValue(SettingsManager::SETTINGS::id, "77");
    UserData::instance().socialID = "77";
    UserData::instance().avatar = "https://pic.sandbox.invalid/me.png";
    Do(R"(reply mobile_contacts/get 200 {"response":{"data":{"contacts":[)"
       R"({"platform_id":"A","platform_first_name":"Ann","level":3,"platform_avatar_info":"[{\"link\":\"https://pic.sandbox.invalid/a.png\"}]"},)"
       R"({"platform_id":"B","platform_first_name":"Bob","level":3,"platform_avatar_info":"[{\"link\":\"https://pic.sandbox.invalid/b.png\"}]"},)"
       R"({"platform_id":"C","platform_first_name":"Cid","level":2,"platform_avatar_info":"[{\"link\":\"https://pic.sandbox.invalid/c.png\"}]"},)"
       R"({"platform_id":"N","level":0,"platform_avatar_info":"[{\"link\":\"https://pic.sandbox.invalid/n.png\"}]"},)"
       R"({"platform_id":"P","platform_first_name":"Pip","level":0}]}}}
           next login success
           next login success)");
    bool loaded = false;
    FriendsManager::Get(true, [&] { loaded = true; });
    Do("wait 3");
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(FriendsManager::IsHaveFriendsBySocial());
  }

  // Wins with that score against the server's top: its entries, by default A 900, B 700 and C 500.
  void Win(int score,
           const std::string& top = R"([{"pid":"A","point":900},{"pid":"B","point":700},{"pid":"C","point":500}])") {
    LevelData& level = *LevelScene::levelData();
    level.score = score;
    Do(R"(reply mobile_contacts/top 200 {"response":{"data":)" + top + "}}");
    WindowsManager::instance->ShowLevelWin(&level, nullptr, true);
  }
  static Node& Window() { return Scene::Find<LevelWinWindowController>()->node(); }
  // The walls that were posted on, in order: a VK post names its wall first.
  std::vector<std::string> Walls() {
    std::vector<std::string> walls;
    const Json journal = Do("journal");
    for (const Json& line : journal["journal"].items()) {
      if (line["call"].TextOr("") == "WallPost") walls.push_back(line.Path("args/0").TextOr("?"));
    }
    return walls;
  }
  static Vec3 At(const char* path) { return Window().Child(path).position; }
  static bool Shown(const char* path) { return Window().Child(path).IsActive(); }
};

TEST_F(WinWindowFriends, AScoreBetweenFriendsTakesItsPlaceInTheTopAndBeatsTheNextOne) {
  Win(600);
  Do(R"(reply mobile_contacts/previous_score 200 {"response":{"data":{"pid":"C","point":500}}}
        wait 4)");
  // Landscape: A, B and the player in a column centred where four would stand; nobody on the fourth place.
  EXPECT_EQ(At("TopPanel/Gold").y, -70);
  EXPECT_EQ(At("TopPanel/Silver").y, -210);
  EXPECT_EQ(At("TopPanel/Bronze").y, -350);
  EXPECT_FALSE(Shown("TopPanel/Blue"));
  EXPECT_EQ(Window().Child("TopPanel/Bronze/Stars/Count").Get<Label>().text(), "600");
  Do(R"(expect /texts has "You have just beaten a friend's score!")");
  EXPECT_TRUE(Shown("Comparison/OutrunPanel"));
  EXPECT_FALSE(Shown("Conditions"));
  EXPECT_TRUE(Window().Child("TopPanel/Share/Box").Get<Toggle>().value());
}

// Upright, the places stand in a row under the window, centred on where four would stand, and each turn of the screen
// lays them out afresh rather than shifting them again.
TEST_F(WinWindowFriends, TheTopTurnsIntoARowUnderTheWindowWhenTheScreenStands) {
  Win(600);
  Do(R"(reply mobile_contacts/previous_score 200 {"response":{"data":{"pid":"C","point":500}}}
        wait 4)");
  for (int turn = 0; turn < 2; ++turn) {
    Do("size 720x1280\nwait 0.5");
    EXPECT_EQ(At("TopPanel/Gold"), Vec3(-532, -630, 0));
    EXPECT_EQ(At("TopPanel/Bronze"), Vec3(-252, -630, 0));
    EXPECT_EQ(At("TopPanel/Share").y, -745);
    Do("size 1280x720\nwait 0.5");
    EXPECT_EQ(At("TopPanel/Gold").y, -70);
  }
}

// Only "next" tells friends, only while the toggle is on, and never for a player who has switched wall posts off.
// Leaving the window changes scenes, so each case has a game of its own.
struct WallPostCase {
  const char* button;
  bool postsAllowed;
  std::vector<std::string> walls;
};

class WinWindowWallPosts : public WinWindowFriends, public testing::WithParamInterface<WallPostCase> {};

TEST_P(WinWindowWallPosts, GoToTheBeatenFriendOnlyTowardsTheNextLevel) {
  const WallPostCase& test = GetParam();
  UserData::instance().postsNotification = test.postsAllowed;
  Win(600);
  Do(R"(reply mobile_contacts/previous_score 200 {"response":{"data":{"pid":"C","point":500}}}
        wait 4)");
  EXPECT_EQ(Window().Child("TopPanel/Share/Box").Get<Toggle>().value(), test.postsAllowed);
  Do(fmt::format("next login success\ntap {}\nwait 1", test.button));
  EXPECT_EQ(Walls(), test.walls);
}

INSTANTIATE_TEST_SUITE_P(, WinWindowWallPosts,
                         testing::Values(WallPostCase{"Next", true, {"C"}}, WallPostCase{"Replay", true, {}},
                                         WallPostCase{"Frame/Close", true, {}}, WallPostCase{"Next", false, {}}));

TEST_F(WinWindowFriends, TheBestScoreAmongFriendsIsFirstPlaceWithTheNextTwoBesideIt) {
  Win(900);
  Do("wait 4");
  EXPECT_TRUE(Shown("Comparison/BestPanel"));
  EXPECT_EQ(Window().Child("Comparison/BestPanel/Silver/Name").Get<Label>().text(), "Ann");
  EXPECT_EQ(Window().Child("Comparison/BestPanel/Bronze/Name").Get<Label>().text(), "Bob");
  EXPECT_TRUE(Window().Child("TopPanel/Share/Box").Get<Toggle>().value());
}

// A friend without a first name or without a picture gets no plate beside the player, like one whom the registry
// does not know.
TEST_F(WinWindowFriends, AFriendWithoutANameOrAPictureHasNoPlate) {
  Win(950, R"([{"pid":"N","point":900},{"pid":"P","point":800}])");
  Do("wait 4");
  EXPECT_TRUE(Shown("Comparison/BestPanel"));
  EXPECT_TRUE(Shown("Comparison/BestPanel/Gold"));
  EXPECT_FALSE(Shown("Comparison/BestPanel/Silver"));
  EXPECT_FALSE(Shown("Comparison/BestPanel/Bronze"));
  Do(R"(expect /texts lacks "Your friend")");
}

// The server's top may hold the player: that entry is updated, and the player fills one place only.
TEST_F(WinWindowFriends, ThePlayersOwnEntryIsReplacedAndAPlaceThatNobodyFillsIsHidden) {
  Win(950, R"([{"pid":"77","point":400},{"pid":"A","point":900}])");
  Do("wait 4");
  EXPECT_TRUE(Shown("Comparison/BestPanel"));
  // Entry 0 is the player, and there is no second friend: neither silver nor bronze has anyone to show.
  EXPECT_FALSE(Shown("Comparison/BestPanel/Silver"));
  EXPECT_TRUE(Shown("Comparison/BestPanel/Bronze"));
  EXPECT_TRUE(Shown("TopPanel/Gold"));
  EXPECT_TRUE(Shown("TopPanel/Silver"));
  EXPECT_FALSE(Shown("TopPanel/Bronze"));
  EXPECT_FALSE(Shown("TopPanel/Blue"));
  EXPECT_EQ(Window().Child("TopPanel/Gold/Stars/Count").Get<Label>().text(), "950");
}

// Of equal points the later entry leads, so a player who ties a friend is first, as the result says.
TEST_F(WinWindowFriends, TiesLeadWithTheLaterEntryAndThePlayer) {
  Win(700, R"([{"pid":"B","point":800},{"pid":"A","point":700},{"pid":"C","point":700}])");
  Do("wait 4");
  const auto picture = [](const char* place) { return Window().Child(place).FindBelow<PictureDownload>(true)->url; };
  EXPECT_EQ(picture("TopPanel/Gold"), "https://pic.sandbox.invalid/b.png");
  EXPECT_EQ(picture("TopPanel/Silver"), "https://pic.sandbox.invalid/me.png");
  EXPECT_EQ(picture("TopPanel/Bronze"), "https://pic.sandbox.invalid/c.png");
}

// Below four friends the player takes the fourth place, with the player's own points there.
TEST_F(WinWindowFriends, APlayerBelowTheFirstFourTakesTheFourthPlaceWithTheirOwnPoints) {
  Win(300, R"([{"pid":"A","point":900},{"pid":"B","point":700},{"pid":"C","point":500},{"pid":"D","point":400}])");
  Do("wait 4");
  ASSERT_TRUE(Shown("TopPanel/Blue"));
  EXPECT_EQ(Window().Child("TopPanel/Blue").FindBelow<PictureDownload>(true)->url,
            "https://pic.sandbox.invalid/me.png");
  EXPECT_EQ(Window().Child("TopPanel/Blue/Stars/Count").Get<Label>().text(), "300");
}

TEST_F(WinWindowFriends, AFailedComparisonBringsBackThePlainResult) {
  Win(600);
  Do(R"(reply mobile_contacts/previous_score 200 {"response":{"error":"nope"}}
        wait 4)");
  EXPECT_TRUE(Shown("Conditions"));
  EXPECT_FALSE(Shown("Comparison/OutrunPanel"));
}

// A top that is not a list of friends is taken as a failed request: no top, nothing to tell, the plain result.
class WinWindowBrokenTop : public WinWindowFriends, public testing::WithParamInterface<const char*> {};

TEST_P(WinWindowBrokenTop, LeavesThePlainResult) {
  LevelData& level = *LevelScene::levelData();
  level.score = 600;
  Do(fmt::format("reply mobile_contacts/top 200 {}", GetParam()));
  WindowsManager::instance->ShowLevelWin(&level, nullptr, true);
  Do("wait 4");
  EXPECT_FALSE(Shown("TopPanel"));
  EXPECT_TRUE(Shown("Conditions"));
  EXPECT_FALSE(Window().Child("TopPanel/Share/Box").Get<Toggle>().value());
}

INSTANTIATE_TEST_SUITE_P(, WinWindowBrokenTop,
                         testing::Values(R"({"response":{"data":{"pid":"A","point":900}}})",
                                         R"({"response":{"data":"A"}})", R"({"response":{}})", "not json"));
