#include "driver/board/BoardDriver.h"
#include "engine/scene/Scene.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/records/LevelConditions.h"
#include "levelscene/LevelScene.h"
#include "platform/sandbox/Friends.h"
#include "player/PlayerTest.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "shop/currency/CurrencyLibrary.h"
#include "social/ViralityLibrary.h"
#include "support/Fixtures.h"
#include "ui/windows/WindowsManager.h"

// Takes the entries that match out of a catalog for as long as it lives.
template <class Library>
class Without {
public:
  template <class Matches>
  Without(Library& library, Matches matches) : library(library), kept(library.items) {
    std::erase_if(library.items, matches);
    library.Index();
  }
  ~Without() {
    library.items = kept;
    library.Index();
  }

private:
  Library& library;
  decltype(Library::items) kept;
};

// The windows around a level, on level 2 without a board, as the driver's samples show them.
class LevelWindows : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    Do("network off");
  }

  static int Lives() { return UserData::instance().life.count; }
  static int FailRows() {
    int rows = 0;
    for (const Json& row : LogTable::jarr) rows += row.Compact().find("\"Fail\"") != std::string::npos;
    return rows;
  }
};

TEST_F(LevelWindows, AnOutOfShufflesScreenIsSeenAndCostsNothing) {
  Do("show ShowLevelLost");
  const int lives = Lives();
  Do(R"(expect /windows ["LevelFailWindowController"]
        expect /texts has "No moves are left on the board.")");
  EXPECT_EQ(Lives(), lives);
  EXPECT_EQ(FailRows(), 0);
}

TEST_F(LevelWindows, ALossCostsOneLifeOnceAndEndsPlay) {
  LevelScene::playDone = false;
  const int lives = Lives();
  Do(R"(show ShowLevelFail
        expect /windows ["LevelFailWindowController"])");
  EXPECT_EQ(Lives(), lives - 1);
  EXPECT_EQ(FailRows(), 1);
  // A quit or a back key from here on must not take a second life.
  EXPECT_TRUE(LevelScene::playDone);
}

TEST_F(LevelWindows, LeavingCostsOneLifeAndEndsPlay) {
  LevelScene::playDone = false;
  const int lives = Lives();
  Tolerate("templates/Scenes/");  // The way to the map goes through scenes that this test does not need.
  Do(R"(show ShowAbortLevel
        tap Leave)");
  // Checked before the next scene starts: a new player is sent on to the first level, a new attempt.
  EXPECT_TRUE(LevelScene::playDone);
  Do("wait 1");
  EXPECT_EQ(Lives(), lives - 1);
  EXPECT_EQ(FailRows(), 1);
}

TEST_F(LevelWindows, StayingCostsNothing) {
  const int lives = Lives();
  Do(R"(show ShowAbortLevel
        tap Stay
        wait 1
        expect /windows [])");
  EXPECT_EQ(Lives(), lives);
  EXPECT_EQ(FailRows(), 0);
}

TEST_F(LevelWindows, TheGoalsLeaveAWindowThatOpenedOverThemInPlace) {
  Do(R"(show ShowPrestartLevel
        show ShowAbortLevel
        wait 4
        expect /windows ["AbortLevelWindowController"]
        tap Stay)");
}

TEST_F(LevelWindows, TheGoalsCloseOnceAndStayClosed) {
  Do(R"(show ShowPrestartLevel
        expect /windows []
        wait 0.6
        expect /windows ["PrestartLevelWindowController"]
        tap 640 360
        wait 3
        expect /windows [])");
}

TEST_F(LevelWindows, DecliningExtraMovesOfflineLeadsToTheFailWindow) {
  const int lives = Lives();
  // A second loss while the offer stands adds no second offer.
  Do(R"(show ShowAdditionalMoves
        show ShowAdditionalMoves
        expect /windows ["AdditionalMovesWindowController"]
        tap Frame/Close
        wait 1
        expect /windows ["LevelFailWindowController"])");
  EXPECT_EQ(Lives(), lives - 1);
  // The offer may be made again at the next loss.
  EXPECT_TRUE(WindowsManager::instance->canShowAdditionalMovesWindow);
}

TEST_F(LevelWindows, WithoutExtraMovesToSellALossGoesStraightToTheFailWindow) {
  Do("show ShowAbortLevel\ntap Stay\nwait 1");  // The game finishes starting, and its catalogs are in.
  const int lives = Lives();
  {
    const Without noMoves(*BoostLibrary::instance,
                          [](const BoostPtr& boost) { return boost->isAdditionalTurnsAfterLose(); });
    Do(R"(show ShowAdditionalMoves
          wait 1
          expect /windows ["LevelFailWindowController"])");
  }
  EXPECT_EQ(Lives(), lives - 1);
  // The gate stays open: the next level makes its offer again.
  EXPECT_TRUE(WindowsManager::instance->canShowAdditionalMovesWindow);
}

TEST_F(LevelWindows, AskingForMovesWithoutAMessageToSendTellsThatNobodyCanBeAsked) {
  Do("show ShowAbortLevel\ntap Stay\nwait 1");  // The game finishes starting, and its catalogs are in.
  const Without noMessage(*ViralityLibrary::instance,
                          [](const ViralityPtr& item) { return item->type == ViralityLibrary::TYPE_FRIEND_TURNS; });
  const int lives = Lives();
  Do(R"(show ShowFreeMoves
        wait 1
        tap Ask
        wait 1
        expect /windows ["FreeMovesWindowController","AlertWindowController"]
        expect /texts has "There is no friend to ask just now. Try again later.")");
  // The player is still offered the way out, and no life has gone yet.
  EXPECT_EQ(Lives(), lives);
  EXPECT_EQ(FailRows(), 0);
}

// A player on VK who has asked every friend lately: once the friends to invite and then all the friends have been drawn
// without one to ask, they are not loaded again, the loading overlay goes and an alert says that nobody can be asked.
TEST_F(LevelWindows, AskingForMovesWhenNoFriendIsLeftEndsInAnAlert) {
  Do("show ShowAbortLevel\ntap Stay\nwait 1");
  SignInAs("vk", kSandboxPlayer.id);
  for (const SandboxFriend& person : kSandboxFriends) UserData::instance().AddFriendsRequestLife(person.id);
  Do(R"(next login success
        next login success
        show ShowFreeMoves
        wait 1
        tap Ask
        wait 2
        expect /windows ["FreeMovesWindowController","AlertWindowController"]
        expect /busy false
        expect /texts has "There is no friend to ask just now. Try again later.")");
}

TEST_F(LevelWindows, BoughtMovesArePaidOnceAndTheNextOfferCostsMore) {
  Do("show ShowAdditionalMoves");
  LevelData& level = *LevelScene::levelData();
  PlayerMoneyData& money = UserData::instance().money;
  money.AddCount(CurrencyLibrary::kCoinName, 1000 - money.coins());
  const int moves = level.turnLeftCount;
  Do(R"(tap Buy
        wait 1
        expect /windows [])");
  EXPECT_EQ(money.coins(), 940);
  EXPECT_EQ(level.turnLeftCount, moves + 5);
  EXPECT_TRUE(level.useTurns);

  Do(R"(show ShowAdditionalMoves
        expect /texts has "90")");
}

// Replay on the fail window plays the level again while the loss has left a life, and goes to the map when it took
// the last one. The player has won level 1, so the map is the map and not the first level again.
TEST_F(LevelWindows, ReplayPlaysAgainOnlyWithALifeLeft) {
  struct Case {
    int livesBeforeTheLoss;
    const char* scene;
  };
  const Case kCases[] = {{2, "LevelScene"}, {1, "MapScene"}};
  for (const auto& [livesBeforeTheLoss, scene] : kCases) {
    Do("level 2");
    UserData::instance().levelStatistics.AddCompletionResult(UsualLevel(1), 1000000);
    PlayerLifeData& life = UserData::instance().life;
    life.ChangeCount(livesBeforeTheLoss - life.count);
    Do(R"(show ShowAdditionalMoves
          until /windows ["AdditionalMovesWindowController"]
          tap Frame/Close
          until /windows ["LevelFailWindowController"]
          tap WindowLevelLost/Replay
          wait 3
          until /busy false)");
    EXPECT_EQ(State("/scene").AsText(), scene) << livesBeforeTheLoss << " lives before the loss";
    EXPECT_EQ(Lives(), livesBeforeTheLoss - 1);
  }
}

// On each result window, the goal rows of a level with one, two or three goals end above the buttons under them, and
// above the fail window's heart: the last stays in view however many there are.
TEST_F(LevelWindows, EveryGoalRowOfAResultWindowStandsAboveWhatIsUnderIt) {
  struct Case {
    int dot;
    std::size_t goals;
  };
  struct Window {
    const char* show;
    const char* node;
    const char* button;
  };
  const Case kLevels[] = {{1, 1}, {4, 2}, {45, 3}};
  const Window kWindows[] = {{"ShowLevelWin", "WindowLevelWin", "Next"},
                             {"ShowLevelFail", "WindowLevelLost", "Replay"},
                             {"ShowDailyTaskLevelWin", "WindowDailyTaskLevelWin", "Next"}};
  constexpr float kButtonHalf = 48, kRowHalf = 32, kHeartHalf = 44;
  BoardDriver::FinishStarting(*driver);
  for (const char* size : {"1280x720", "720x1280"}) {
    Do(fmt::format("size {}", size));
    for (const auto& [dot, goals] : kLevels) {
      const LevelPtr record = LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, dot);
      ASSERT_TRUE(record);
      ASSERT_EQ(record->conditions.allConditions().size(), goals) << "level " << dot;
      for (const auto& [show, name, button] : kWindows) {
        auto level = std::make_shared<LevelData>();
        level->Load(record, {}, false);
        LevelScene::SetLevelData(std::move(level));
        Do(fmt::format("show {}\nwait 2", show));
        const Ref<Node> window = Scene::Find(name);
        ASSERT_TRUE(window) << show;
        // All in the window's own units.
        const Node& rows = window->Child("Conditions");
        ASSERT_EQ(rows.children().size(), goals + 1);
        const float lowest = rows.position.y + (rows.children().back()->position.y - kRowHalf) * rows.scale.y;
        const std::string where = fmt::format("{} of level {} at {}", show, dot, size);
        EXPECT_GE(lowest, window->Child(button).position.y + kButtonHalf) << where;
        if (const Ref<Node> heart = window->FindChild("Heart")) {
          EXPECT_GE(lowest, heart->position.y + kHeartHalf) << where << ": the heart covers a row";
        }
        DestroyNow(window.get());
      }
    }
  }
}
