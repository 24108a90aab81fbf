/*
 * Drives the development menu the way a player would and checks what each of its nodes does to the
 * running game. A test brings the game to the title, the map or a level, taps through the ring by
 * node path, then reads the effect from live objects such as UserData and LevelScene or from the
 * save text in Preferences. Much of that state is static or held by singletons, so the order of
 * scene changes, taps and reads matters throughout. The waits between commands let a transition or
 * a redraw finish before the next tap or check.
 */
#include <cmath>

#include "app/scenes/SceneManager.h"
#include "base/Files.h"
#include "base/Service.h"
#include "board/PlayPanel.h"
#include "devhud/HUDDelegate.h"
#include "devhud/HUDNode.h"
#include "devhud/controls/Controls.h"
#include "devhud/nodes/Nodes.h"
#include "devhud/widgets/CheatWidgets.h"
#include "engine/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextInput.h"
#include "level/LevelData.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/gems/GemData.h"
#include "levelscene/LevelScene.h"
#include "platform/Environment.h"
#include "platform/Preferences.h"
#include "player/UserData.h"
#include "player/analytics/QVEvents.h"
#include "player/profile/UserDataManager.h"
#include "support/Fixtures.h"

namespace {

// The names come in the order the delegate holds its nodes, so comparing with a whole vector
// checks the order of the ring as well as its content.
std::vector<std::string> RingNames() {
  std::vector<std::string> names;
  for (const Ref<Node>& shown : HUDDelegate::Instance->nodes()) names.push_back(shown->name);
  return names;
}

// Parses the stored text anew on each call, so it shows what was really written, whereas
// UserData::instance() shows what is in memory.
Json StoredSave() { return Json::TryParse(Service<Preferences>().Get(UserDataManager::GetCurrentUserDataPlatform())); }

}  // namespace

// The development game, standing on the title, with the menu in its corner.
class Hud : public GameTest {
protected:
  void Configure(Options& options) override {
    options.development = true;
    options.offline = true;
  }
  void SetUp() override {
    GameTest::SetUp();
    // Waits for the title to be idle as well as shown, so that a test's first command does not
    // land in the middle of the transition.
    Do("until /scene \"StartScene\"\nuntil /busy false");
  }

  // A player who has won the first level, on the map.
  void OnTheMap() {
    UserData& user = UserData::instance();
    // The result goes straight into the statistics. Its score of 100000 matters later: it can
    // exceed the score that LevelUp gives to dot 1, and the better one has to survive.
    user.levelStatistics.AddCompletionResult(*LevelLibrary::instance->FindLevel("usual", 1), 100000);
    SceneManager::instance->ShowMap();
    Do("until /scene \"MapScene\"\nuntil /busy false");
  }
  // Wins every level below that dot with two stars, and stands on the map.
  void ReachDot(int dot) {
    // The target dot itself stays unwon: ReachDot(9) gives results to dots 1 to 8 and leaves 9 as
    // the current level.
    LevelUpWidget::LevelUp(dot, 2);
    Do("until /scene \"MapScene\"\nuntil /busy false");
  }
  // Expects a closed menu whose ring shows Hacks. DevHud/Open is a toggle, so with the menu
  // already open the first tap would close it.
  void OpenWidget(const std::string& node) { Do("tap DevHud/Open\ntap Ring/Hacks\ntap Ring/" + node + "\nwait 0.1"); }
  void Type(const std::string& field, const std::string& text) { Scene::Find(field)->Get<TextInput>().SetText(text); }
};

TEST_F(Hud, OpensAFolderAndGoesBackOneMenuAtATime) {
  OnTheMap();
  Do("tap DevHud/Open\nwait 0.1");
  EXPECT_EQ(RingNames(), (std::vector<std::string>{"Hacks", "System"}));
  EXPECT_TRUE(State("/busy").AsBool()) << "the map is locked while the menu is open";

  Do("tap Ring/Hacks");
  EXPECT_EQ(RingNames(),
            (std::vector<std::string>{"AddMoney", "LevelUp", "LevelDown", "OpenLevel", "SaveLocal", "EraseCloud"}));
  // The map's nodes share the whole circle, the first straight above the centre.
  const auto& nodes = HUDDelegate::Instance->nodes();
  // The first node stands at angle 0, where the sine is 0 and the cosine 1, so its y is the
  // radius. With six nodes the second is at 60 degrees, about (0.87 r, 0.5 r): the ring runs
  // clockwise.
  const float radius = nodes[0]->position.y;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(nodes.size());
    EXPECT_NEAR(nodes[i]->position.x, radius * std::sin(angle), 0.01f);
    EXPECT_NEAR(nodes[i]->position.y, radius * std::cos(angle), 0.01f);
  }

  // A scene change while open redraws the ring for the new scene, and the centre goes back to the top.
  Do("level 1");
  Do("wait 0.2");
  EXPECT_EQ(RingNames(), (std::vector<std::string>{"AddMoney", "LevelWin", "LevelFail", "DecrementTurn", "Shuffle",
                                                   "TransformGems", "SaveLocal", "EraseCloud"}));
  Do("tap Menu/Ring");
  EXPECT_EQ(RingNames(), (std::vector<std::string>{"Hacks", "System"}));
  // At the top there is nothing further to go back to, so another tap on the centre leaves the
  // same ring.
  Do("tap Menu/Ring");
  EXPECT_EQ(RingNames(), (std::vector<std::string>{"Hacks", "System"}));
}

TEST_F(Hud, ReopensOnTheRingItWasClosedOn) {
  OnTheMap();
  Do("level 2");
  OpenWidget("LevelWin");
  Do("tap DevHud/Open");
  EXPECT_FALSE(HUDDelegate::Instance->isPresented());
  // A scene change while closed leaves the ring alone: the level's nodes are still there on the map.
  SceneManager::instance->ShowMap();
  // Hacks is not tapped after reopening: the folder's ring has to be there at once.
  Do("until /scene \"MapScene\"\nuntil /busy false\ntap DevHud/Open");
  EXPECT_THAT(RingNames(), testing::Contains("LevelWin"));
  EXPECT_THAT(RingNames(), testing::Not(testing::Contains("LevelUp")));
  // The centre goes back to the top, and the folder opened anew is the map's.
  Do("tap Menu/Ring\ntap Ring/Hacks");
  EXPECT_THAT(RingNames(), testing::Not(testing::Contains("LevelWin")));
  EXPECT_THAT(RingNames(), testing::Contains("LevelUp"));
}

TEST_F(Hud, ElevenNodesAreShrunk) {
  HUDDelegate& hud = *HUDDelegate::Instance;
  std::vector<RootNode> eleven;
  eleven.reserve(11);
  // The same node eleven times over is enough, since the layout depends on the number of entries
  // and not on what they are.
  for (int i = 0; i < 11; ++i) eleven.push_back(hud.rootNodes[1].node->includeNodes[0]);
  Do("tap DevHud/Open");
  // Clears the ring that opening has just shown, so that the count below is of the eleven alone.
  hud.CleanNodes();
  hud.ShowHUDRoot("Many", eleven);
  ASSERT_EQ(hud.nodes().size(), 11u);
  EXPECT_NEAR(hud.nodes()[0]->scale.x, 10.f / 11, 1e-5f);
  // With x passed before y, atan2 measures the angle clockwise from straight up, as the ring is
  // laid out. One step of eleven is about 0.57 radians.
  EXPECT_NEAR(std::atan2(hud.nodes()[1]->position.x, hud.nodes()[1]->position.y), 2 * kPi / 11, 1e-4f);
}

TEST_F(Hud, AddsCoinsAndSavesThem) {
  OnTheMap();
  const int before = UserData::instance().money.coins();
  Do("tap DevHud/Open\ntap Ring/Hacks\ntap Ring/AddMoney");
  EXPECT_EQ(UserData::instance().money.coins(), before + AddMoneyNode::MONEY_TO_ADD);
  EXPECT_EQ(StoredSave()["money"]["currency"].AsInt(), before + AddMoneyNode::MONEY_TO_ADD);
}

TEST_F(Hud, WinsOnTheThirdStarAndSavesNothing) {
  Do("level 1");
  // Taken once the level is open, so that only a write made by the win itself could make the later
  // comparison fail.
  const std::string stored = Service<Preferences>().Get(UserDataManager::GetCurrentUserDataPlatform());
  OpenWidget("LevelWin");
  Do("tap LevelWin_hud/Win\nwait 0.5");
  // The score field is left as the widget filled it, so this also checks its default: the
  // threshold of the third star.
  EXPECT_EQ(LevelScene::levelData()->score, LevelScene::levelLib->gradingPoints[2]);
  Do("expect /windows has \"LevelWinWindowController\"");
  EXPECT_EQ(Service<Preferences>().Get(UserDataManager::GetCurrentUserDataPlatform()), stored);
  EXPECT_FALSE(Scene::Find("LevelWin_hud")) << "the widget closes with its node";
  EXPECT_FALSE(HUDDelegate::Instance->isPresented());
}

TEST_F(Hud, RefusesAScoreThatIsNotANumber) {
  Do("level 1");
  OpenWidget("LevelWin");
  Type("LevelWin_hud/Score/Field", "lots");
  // Announced before the tap that provokes the message.
  Tolerate("is not a score");
  Do("tap LevelWin_hud/Win\nwait 0.2");
  EXPECT_EQ(LevelScene::levelData()->score, 0);
  EXPECT_EQ(UserData::instance().levelStatistics.GetStatistics(LevelScene::levelLib->id), nullptr);
  EXPECT_TRUE(Scene::Find("LevelWin_hud")) << "the widget stays open";
}

TEST_F(Hud, AWinWidgetLeftOpenDoesNothingOnTheMap) {
  OnTheMap();
  Do("level 2");
  OpenWidget("LevelWin");
  Do("tap DevHud/Open");
  // Read while the level is still the loaded one, because the check on the map needs its id.
  const int level = LevelScene::levelLib->id;
  SceneManager::instance->ShowMap();
  Do("until /scene \"MapScene\"\nuntil /busy false");
  // The handler is called directly on the widget, which has outlived its level. A win counted here
  // would show up as a result for that level.
  Scene::Find("LevelWin_hud")->Get<LevelWinWidget>().WinClick();
  EXPECT_EQ(UserData::instance().levelStatistics.GetStatistics(level), nullptr);
}

TEST_F(Hud, ABombExplosionSetsOffTheFirstBomb) {
  Do("level 1");
  LevelData& level = *LevelScene::levelData();
  // Without a timer bomb the level stays as it is.
  const int moves = level.turnLeftCount;
  LevelFailWidget::LoseByBomb();
  Do("wait 0.5\nexpect /windows lacks \"AdditionalMovesWindowController\"");
  EXPECT_EQ(level.turnLeftCount, moves);

  GemList bombs;
  for (const int turns : {3, 5}) {
    // The list holds shared pointers, so the gems that the level changes are the ones read below.
    bombs.push_back(std::make_shared<GemData>());
    bombs.back()->turnsTillExplosion = turns;
  }
  level.SetTimerBombs(bombs);
  LevelFailWidget::LoseByBomb();
  EXPECT_EQ(bombs[0]->turnsTillExplosion, 0);
  // Both fuses lose the three turns that the first bomb had left: 3 becomes 0 and 5 becomes 2.
  EXPECT_EQ(bombs[1]->turnsTillExplosion, 2);
  Do("until /windows has \"AdditionalMovesWindowController\"");
}

TEST_F(Hud, LevelsUpAndDownWithTheSaveFollowing) {
  OnTheMap();
  const LevelLibrary& levels = *LevelLibrary::instance;
  ReachDot(9);
  for (int dot = 1; dot < 9; ++dot) {
    const LevelPtr level = levels.FindLevel("usual", dot);
    // Two stars are worth the second threshold, gradingPoints[1]. Dot 1 already has 100000 from
    // OnTheMap, and the higher of the two is kept.
    EXPECT_EQ(UserData::instance().levelStatistics.GetStatistics(level->id)->bestScore,
              std::max(level->gradingPoints[1], dot == 1 ? 100000 : 0))
        << "dot " << dot;
  }
  EXPECT_EQ(UserData::instance().CurrentUnlockedLevel()->dotID, 9);

  LevelDownWidget::levelDown(5);
  Do("until /scene \"MapScene\"\nuntil /busy false");
  // A reference to the live statistics, so the checks after the second levelDown see its effect
  // too.
  const LevelStatisticsData& statistics = UserData::instance().levelStatistics;
  for (int dot = 6; dot <= 8; ++dot) EXPECT_EQ(statistics.GetStatistics(levels.FindLevel("usual", dot)->id), nullptr);
  EXPECT_NE(statistics.GetStatistics(levels.FindLevel("usual", 5)->id), nullptr);
  const int sixth = levels.FindLevel("usual", 6)->id;
  EXPECT_EQ(statistics.currentLevel, sixth);
  // Holds because the ids of dots 5 and 6 follow one another.
  EXPECT_EQ(statistics.lastPassedLevel, sixth - 1);
  // What was saved is the progress after the change, not before it.
  EXPECT_EQ(StoredSave()["statistics"]["currentLevel"].AsInt(), sixth);
  // The results taken back are not sent to the server with the next sync.
  for (const auto& queued : statistics.levelsForSynchronize)
    EXPECT_NE(statistics.GetStatistics(queued->level), nullptr) << "level " << queued->level << " is still queued";
  // Without this the loop above would also pass on an empty queue.
  EXPECT_FALSE(statistics.levelsForSynchronize.empty()) << "the results kept are still to be sent";

  // Down to a dot just below the current one removes nothing.
  LevelDownWidget::levelDown(5);
  Do("until /scene \"MapScene\"\nuntil /busy false");
  EXPECT_EQ(statistics.currentLevel, sixth);
}

TEST_F(Hud, AHugeTargetStopsAtTheLastLevel) {
  OnTheMap();
  // The target is 1073741824, so the walk has to end with the library and not with the number.
  LevelUpWidget::LevelUp(1 << 30, 3);
  int last = 0;
  for (const LevelPtr& level : LevelLibrary::instance->items) {
    if (level->type == "usual") last = std::max(last, level->dotID);
  }
  // The last level itself has a result here, unlike in ReachDot, because the target lies beyond
  // it.
  EXPECT_NE(UserData::instance().levelStatistics.GetStatistics(LevelLibrary::instance->FindLevel("usual", last)->id),
            nullptr);
}

TEST_F(Hud, LevelUpRefusesBadNumbers) {
  OnTheMap();
  OpenWidget("LevelUp");
  const int current = UserData::instance().levelStatistics.currentLevel;
  // In turn: a dot that is already behind the player, too many stars, a negative count, empty
  // fields and text. The first entry spells out the pair type, and the braces after it take it
  // over.
  for (const auto& [dot, stars] : {std::pair{"1", "2"}, {"5", "4"}, {"5", "-1"}, {"", ""}, {"x", "1"}}) {
    Type("LevelUp_hud/Level/Field", dot);
    Type("LevelUp_hud/Stars/Field", stars);
    Do("tap LevelUp_hud/Go");
    EXPECT_EQ(UserData::instance().levelStatistics.currentLevel, current) << dot << " with " << stars;
  }
  EXPECT_TRUE(Scene::Find("LevelUp_hud"));
}

TEST_F(Hud, DumpsTheSaveInsideItsFolderOnly) {
  EXPECT_EQ(SaveLocalNode::GetUserDataFilePath("vk", "77"),
            Service<Environment>().dataFolder.string() + "/UserData/vk_77");
  // Each case puts a path separator or dots into the platform or the id. Either part could lead
  // out of the UserData folder, so both are tried.
  for (const auto& [platform, id] : {std::pair{"vk", "../../etc"}, {"..", "1"}, {"a/b", "1"}, {"ok", "1\\2"}}) {
    EXPECT_THAT(FailureOf([&] { SaveLocalNode::GetUserDataFilePath(platform, id); }),
                testing::HasSubstr("not a file name"))
        << platform << " " << id;
  }
}

TEST_F(Hud, LosesByRunningOutOfMoves) {
  Do("level 1");
  OpenWidget("LevelFail");
  // Option0 belongs to the list that the tap on the box opens, so the box has to come first.
  Do("tap LevelFail_hud/Reason/Box\ntap Option0\ntap LevelFail_hud/Lose\nwait 0.5");
  EXPECT_EQ(LevelScene::levelData()->turnLeftCount, 0);
  Do("expect /windows has \"AdditionalMovesWindowController\"");
  EXPECT_FALSE(Scene::Find("LevelFail_hud"));
}

TEST_F(Hud, TransformsTapsUntilTheWidgetCloses) {
  Do("level 1");
  OpenWidget("TransformGems");
  EXPECT_FALSE(HUDDelegate::Instance->isPresented()) << "the menu makes way for the board";
  // This reference is good only until Close is tapped below; the checks after that read static
  // flags alone.
  auto& widget = Scene::Find("TransformGems_hud")->Get<TransformGemsWidget>();
  EXPECT_TRUE(PlayPanel::isALTPressed);
  EXPECT_FALSE(TransformGemsWidget::isVertical);
  widget.dropdown->SetValue(1);
  EXPECT_TRUE(TransformGemsWidget::isVertical);
  widget.dropdown->SetValue(2);
  EXPECT_TRUE(TransformGemsWidget::isVertical) << "a bomb keeps the direction chosen before";
  EXPECT_TRUE(PlayPanel::isSHIFTPressed);
  EXPECT_FALSE(PlayPanel::isALTPressed);
  Do("tap TransformGems_hud/Close");
  // The flags are static and outlive the widget. One left set would go on changing what taps do on
  // the board.
  EXPECT_FALSE(PlayPanel::isSHIFTPressed || PlayPanel::isALTPressed || PlayPanel::isCTRLPressed ||
               TransformGemsWidget::isVertical);
}

TEST_F(Hud, TurnsTheScreenUpright) {
  Do("tap DevHud/Open\ntap Ring/System\ntap Ring/Orientation\nwait 0.1");
  EXPECT_TRUE(Screen::IsPortrait());
  // The ring stays on System after the first tap, so the node can be tapped again without
  // reopening anything.
  Do("tap Ring/Orientation\nwait 0.1");
  EXPECT_FALSE(Screen::IsPortrait());
}

TEST_F(Hud, TakesAMoveDumpsTheSaveAndSwitchesTheHosts) {
  Do("level 1");
  const int moves = LevelScene::levelData()->turnLeftCount;
  Do("tap DevHud/Open\ntap Ring/Hacks\ntap Ring/DecrementTurn\ntap Ring/SaveLocal");
  EXPECT_EQ(LevelScene::levelData()->turnLeftCount, moves - 1);
  // Both sides are parsed and written out compactly, so a difference in layout between the file
  // and the live data does not count.
  EXPECT_EQ(Json::Parse(Files::Read(SaveLocalNode::GetCurrentUserDataFilePath())).Compact(),
            Json::Parse(UserData::instance().MakeJsonData()).Compact());

  // Read first because the node flips the mode; the test does not depend on which one is set at
  // the start.
  const bool testHosts = QVEvents::MakeTryRequests();
  Do("tap Menu/Ring\ntap Ring/System\ntap Ring/RequestMode");
  EXPECT_NE(QVEvents::MakeTryRequests(), testHosts);
}

TEST_F(Hud, ShufflesOnlyACalmBoard) {
  Do("level 1");
  PlayPanel& board = *PlayPanel::instance;
  board.AddInteractionLock("cascade");
  Do("tap DevHud/Open\ntap Ring/Hacks\ntap Ring/Shuffle");
  board.RemoveInteractionLock("cascade");
  // The test has released its own lock, so any that remained would have come from the refused
  // shuffle.
  EXPECT_TRUE(board.interactionAllowed()) << "a refused shuffle holds no lock";

  Do("tap Ring/Shuffle");
  EXPECT_FALSE(board.interactionAllowed()) << "the gems whirl behind a lock of their own";
  // Lets the whirl run to its end before the test does.
  Do("until /board/calm true");
}
