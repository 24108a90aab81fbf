#include "app/Main.h"
#include "app/catalogs/Controls.h"
#include "app/scenes/SceneManager.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "driver/board/BoardDriver.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "player/UserData.h"
#include "player/analytics/LogTable.h"
#include "support/Fixtures.h"

namespace {

// A level with no tutorial, where (2, 2) and (1, 2) make a match of three 5s, and (5, 6) and (4, 6) one of 6s. A timer
// bomb at (5, 0) counts down from `fuse` moves. The limit is moves, or "seconds" against the clock.
std::string Level(int moves, int fuse = 0, std::string_view limit = "moves", std::string_view goal = "gems 1 60") {
  std::string text = fmt::format("level 7\nid 700\nzone 2\n{} {}\nstars 10 20 30\ncolors 1 2 3 4 5 6\n", limit, moves);
  if (fuse > 0) text += fmt::format("fuse {}\n", fuse);
  text += fmt::format("goal {}\nboard\n", goal);
  text += "1 2 3 4 1 2 3\n5 5 1 2 3 4 1\n1 2 5 4 1 2 3\n3 4 1 2 3 4 1\n1 2 3 4 6 6 3\n";
  text += fuse > 0 ? "3! 4 1 2 3 4 6\n" : "3 4 1 2 3 4 6\n";
  return text;
}

// How a window comes to stand over the board, and how the player then sends it away.
struct OverTheBoard {
  const char* name;
  int fuse;
  const char* open;    // Driver commands that leave the window on top.
  const char* window;  // Its controller.
  const char* answer;  // Driver commands that close it after the question has gone.
};

const OverTheBoard kWindows[] = {
    {"Settings", 0, "tap Gear", "SettingsWindowController", "tap Frame/Close"},
    {"NotificationSwitches", 0, "tap Gear\nwait 1\ntap Notifications", "NotificationWindowController", "tap Ok"},
    {"BuyOrAsk", 0, "tap boost_2", "AskBoostWindowController", "tap Frame/Close"},
    {"BoostPurchase", 0, "show ShowWindowBoostBuy", "LevelBuyBoostController", "tap Cancel"},
    {"Spell", 0, "show ShowSpell", "SpellWindowController", "tap Use"},
    {"TimerBombOffer", 2, "swap 2 2 1 2\nuntil /board/moves 2\nuntil /board/calm true\nwait 0.5\nswap 5 6 4 6",
     "AdditionalMovesWindowController", "tap Buy"},
};

void PrintTo(const OverTheBoard& over, std::ostream* stream) { *stream << over.name; }

// The back key in a level asks whether to leave, whatever window is open. Staying on gives the board back once the
// windows under the question have gone as they would have without it.
class BackInLevel : public GameTest {
protected:
  void SetUp() override {
    GameTest::SetUp();
    Do("network off");  // The offers take coins, not adverts.
    BoardDriver::FinishStarting(*driver);
  }

  void Open(int moves, int fuse = 0, std::string_view limit = "moves", std::string_view goal = "gems 1 60") {
    BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText(Level(moves, fuse, limit, goal)), 1);
  }

  // The back key asks once, over `below`, and a second press is ignored; the player stays.
  void BackAndStay(const std::string& below) {
    const std::string asked = fmt::format(R"(["{}","AbortLevelWindowController"])", below);
    Do("back\nwait 1\nback\nwait 1\nexpect /windows " + asked);
    EXPECT_TRUE(PlayPanel::instance->isPaused);
    Do(fmt::format("tap Stay\nwait 1\nexpect /windows [\"{}\"]", below));
    EXPECT_FALSE(Main::instance->shownQuitConfirm);
  }

  // The board takes moves again, and plays on until play is done. A board that takes none holds the bot up for good.
  void PlaysToTheEnd() {
    const int made = PlayPanel::instance->level->turnsCount;
    Do("autoplay\nexpect /board/done true");
    EXPECT_GT(PlayPanel::instance->level->turnsCount, made);
  }

  // Becomes true once a line with this text has been logged.
  std::function<bool()> Logged(const std::string& text) {
    auto seen = std::make_shared<bool>(false);
    Log::onMessage.Add(listener.get(), [seen, text](const LogMessage& message) { *seen |= message.text == text; });
    return [seen] { return *seen; };
  }

  std::unique_ptr<Object> listener = std::make_unique<Object>();
};

class BackOverAWindow : public BackInLevel, public testing::WithParamInterface<OverTheBoard> {};

}  // namespace

TEST_P(BackOverAWindow, AsksToLeaveAndTheBoardPlaysOnOnceTheWindowIsAnswered) {
  const OverTheBoard& over = GetParam();
  Open(3, over.fuse);
  Do(fmt::format("{}\nuntil /windows [\"{}\"] 5\nwait 0.5", over.open, over.window));
  BackAndStay(over.window);
  Do(fmt::format("{}\nuntil /windows [] 2\nwait 0.5", over.answer));
  PlaysToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(InLevel, BackOverAWindow, testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

// Before play the goals open by themselves, a second after the level is filled. Under the veil the back key does
// nothing, as its question could not be answered there; once the veil has gone it asks, and the goals that open then
// wait under the question, which stays on top. They go as they would, and only then does the board take drags.
TEST_F(BackInLevel, OverTheGoalsBeforePlay) {
  struct Case {
    const char* before;  // From the veil's going to the back key.
    const char* answer;  // From the question to a board without windows.
  };
  const Case cases[] = {
      // Before the goals have opened: they open under the question, and show once it is answered.
      {"", R"(expect /windows ["AbortLevelWindowController"]
              until /windows ["PrestartLevelWindowController","AbortLevelWindowController"] 2
              wait 0.5
              expect /texts lacks "Your goals"
              tap Stay
              wait 0.2
              expect /windows ["PrestartLevelWindowController"]
              tap 100 100
              wait 0.3
              expect /windows [])"},
      // While they are shown: the player stays at once, and taps the goals away.
      {R"(until /windows ["PrestartLevelWindowController"] 2
          wait 0.5)",
       R"(tap Stay
          wait 0.5
          expect /windows ["PrestartLevelWindowController"]
          tap 100 100)"},
  };
  for (const auto& [before, answer] : cases) {
    UserData::instance().levelStatistics.currentLevel = 2;
    SceneManager::instance->ShowLevel(BoardDriver::LevelFromText(Level(3)));
    Do("wait 0.6\nuntil /board/moves 3\nexpect /busy true\nback\nwait 0.1");
    EXPECT_FALSE(Main::instance->shownQuitConfirm);
    Do("until /busy false 2");
    Do(before);
    Do("back\nwait 0.1");
    EXPECT_TRUE(Main::instance->shownQuitConfirm);
    Do(answer);
    Do("until /windows [] 3\nwait 0.5");
    PlaysToTheEnd();
  }
}

// The win window opens a few frames after play has ended. A back key in between asks first, and the win waits under
// the question until it is answered.
TEST_F(BackInLevel, OverTheWinBeforeItOpens) {
  Open(3, 0, "moves", "gems 5 3");
  Controls::instance->countOfGenerateGemsAfterWin = 60;  // No shower: the win comes at the end of the bonus.
  Do(R"(swap 2 2 1 2
        until /levelResult "ShowLevelWin" 30
        back
        until /windows ["LevelWinWindowController","ConfirmWindowController"] 2
        wait 1
        expect /buttons lacks {"text": "Next"}
        tap Cancel
        wait 0.5
        expect /windows ["LevelWinWindowController"]
        expect /buttons has {"text": "Next"})");
}

// After play, the offer of more moves stays under the question; staying on and buying them gives a board that plays.
TEST_F(BackInLevel, OverTheExtraMovesAfterALoss) {
  Open(1);
  Do(R"(swap 2 2 1 2
        until /windows ["AdditionalMovesWindowController"] 5
        wait 0.5
        back
        wait 1
        expect /windows ["AdditionalMovesWindowController","ConfirmWindowController"]
        tap Cancel
        wait 1
        expect /windows ["AdditionalMovesWindowController"]
        tap Buy
        until /windows [] 2
        wait 0.5)");
  EXPECT_FALSE(Main::instance->shownQuitConfirm);
  PlaysToTheEnd();
}

// An effect that ends under the question leaves the board paused, and what it would open waits for the answer: the
// timer bomb's offer, the shuffle's end on a level against the clock, the win after the score's shower. "Play on" lets
// the level go on to its result.
TEST_F(BackInLevel, AnEffectThatEndsUnderTheQuestionWaitsForPlayOn) {
  struct Case {
    const char* name;
    int moves, fuse;
    const char *limit, *goal;
    const char* start;    // Driver commands that start the effect,
    const char* started;  // and what is logged once it is under way, if anything.
    const char* after;    // From "Play on" to a board that takes moves, if the level is not over by then.
  };
  const Case cases[] = {
      {"TimerBombBlast", 3, 2, "moves", "gems 1 60",
       "swap 2 2 1 2\nuntil /board/moves 2\nuntil /board/calm true\nwait 0.5\nswap 5 6 4 6", "Buy timer boost",
       R"(until /windows ["AdditionalMovesWindowController"] 3
          wait 0.5
          tap Buy
          until /windows [] 2)"},
      // Against the clock the clock waits with the board: the time does not run out behind the question.
      {"ShuffleAgainstTheClock", 20, 0, "seconds", "gems 1 60", "boost 12\nexpect /board/calm false", nullptr,
       "wait 0.5"},
      {"ScoreShower", 8, 0, "moves", "gems 5 3", "swap 2 2 1 2", "show score by all", nullptr},
  };
  Controls::instance->countOfGenerateGemsAfterWin = 0;  // The shower falls on a board refilled after the win.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Open(test.moves, test.fuse, test.limit, test.goal);
    Do(test.start);
    if (test.started) ASSERT_TRUE(driver->WaitUntil(Logged(test.started), 10));
    Do("back\nwait 20");
    EXPECT_EQ(State("/windows"), Json::Parse(R"(["AbortLevelWindowController"])"));
    EXPECT_TRUE(PlayPanel::instance->isPaused);
    EXPECT_FALSE(LevelScene::playDone);
    Do("tap Stay");
    if (test.after) {
      Do(test.after);
      PlaysToTheEnd();
    }
    Do("until /levelResult has \"Show\" 30");
  }
}

// A lost level left through the question costs the life that its fail window would have taken, and no second one
// once that window has taken it.
TEST_F(BackInLevel, ALossCostsOneLifeHoweverThePlayerLeaves) {
  const char* const ways[] = {
      "",  // From the offer of more moves.
      "tap Frame/Close\nuntil /windows [\"LevelFailWindowController\"] 2\nwait 0.5",
  };
  for (const char* way : ways) {
    SCOPED_TRACE(way);
    const int lives = State("/profile/life/count").AsInt();
    const auto fails = [] {
      return std::ranges::count_if(LogTable::jarr, [](const Json& row) { return row["status"] == Json("Fail"); });
    };
    const auto failed = fails();
    Open(1);
    Do(R"(swap 2 2 1 2
          until /windows ["AdditionalMovesWindowController"] 5
          wait 0.5)");
    Do(way);
    Do("back\nwait 1\ntap WindowConfirm/Ok\nuntil /busy true 2\nuntil /busy false 5");
    EXPECT_EQ(State("/profile/life/count").AsInt(), lives - 1);
    EXPECT_EQ(fails(), failed + 1);
  }
}

// The settings' way to leave asks the same question as the back key: a back key over it opens no second one.
TEST_F(BackInLevel, FromTheSettingsTheQuestionIsAskedOnce) {
  Open(3);
  Do(R"(tap Gear
        until /windows ["SettingsWindowController"] 2
        wait 0.5
        tap Exit
        until /windows ["AbortLevelWindowController"] 2
        wait 0.5
        back
        wait 1
        expect /windows ["AbortLevelWindowController"]
        tap Stay
        wait 1
        expect /windows []
        back
        wait 1
        back
        wait 1
        expect /windows ["AbortLevelWindowController"]
        tap Stay
        wait 1)");
  EXPECT_FALSE(Main::instance->shownQuitConfirm);
  PlaysToTheEnd();
}

// Against the clock, the offer after a loss sells time: the seconds bought are played as bought moves would be, and
// the level comes to its result again when they run out.
using AgainstTheClock = BackInLevel;

TEST_F(AgainstTheClock, TimeBoughtAfterALossIsPlayedOut) {
  Open(3, 0, "seconds");
  Do(R"(until /windows ["AdditionalMovesWindowController"] 10
        wait 0.5
        expect /texts has "+15"
        tap Buy
        until /windows [] 2
        wait 0.5
        expect /board/done false)");
  const int made = PlayPanel::instance->level->turnsCount;
  Do("swap 2 2 1 2\nuntil /board/calm true 3");
  EXPECT_GT(PlayPanel::instance->level->turnsCount, made);
  Do(R"(expect /board/done false
        until /windows ["AdditionalMovesWindowController"] 20)");
}

// The goals hold the board until they close, also when the question asked before them is answered first: against the
// clock, no time runs while they stand, whether they opened under the question or after it had gone.
TEST_F(BackInLevel, TheGoalsHoldTheBoardOnceTheQuestionHasGone) {
  const char* const ways[] = {
      // The question is answered before the goals open.
      R"(tap Stay
         until /windows ["PrestartLevelWindowController"] 2)",
      // The goals open under the question, and show once it is answered.
      R"(until /windows ["PrestartLevelWindowController","AbortLevelWindowController"] 2
         tap Stay
         wait 0.1
         expect /windows ["PrestartLevelWindowController"])",
  };
  const auto left = [] { return PlayPanel::instance->level->GetLeftTime(QVExtension::GetTimestamp()); };
  for (const char* way : ways) {
    SCOPED_TRACE(way);
    UserData::instance().levelStatistics.currentLevel = 2;
    SceneManager::instance->ShowLevel(BoardDriver::LevelFromText(Level(20, 0, "seconds")));
    Do("wait 0.6\nuntil /scene \"LevelScene\"\nuntil /busy false 2\nback\nwait 0.1");
    Do(way);
    const int shown = left();
    Do("wait 1.5\nexpect /windows [\"PrestartLevelWindowController\"]");
    EXPECT_TRUE(PlayPanel::instance->isPaused);
    EXPECT_EQ(left(), shown);
    Do("until /windows [] 2\nwait 0.5");
    EXPECT_FALSE(PlayPanel::instance->isPaused);
    PlaysToTheEnd();
  }
}
