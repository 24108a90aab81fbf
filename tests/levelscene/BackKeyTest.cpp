#include "app/Main.h"
#include "app/scenes/SceneManager.h"
#include "board/PlayPanel.h"
#include "driver/board/BoardDriver.h"
#include "levelscene/LevelScene.h"
#include "player/UserData.h"
#include "support/Fixtures.h"

namespace {

// A level with no tutorial, where (2, 2) and (1, 2) make a match, and so do (5, 6) and (4, 6). A timer bomb at (5, 0)
// counts down from `fuse` moves.
std::string Level(int moves, int fuse = 0) {
  std::string text = fmt::format("level 7\nid 700\nzone 2\nmoves {}\nstars 10 20 30\ncolors 1 2 3 4 5 6\n", moves);
  if (fuse > 0) text += fmt::format("fuse {}\n", fuse);
  text += "goal gems 1 60\nboard\n";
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

  void Open(int moves, int fuse = 0) {
    BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText(Level(moves, fuse)), 1);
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
    const int moves = State("/board/moves").AsInt();
    Do("autoplay\nexpect /board/done true");
    EXPECT_LT(State("/board/moves").AsInt(), moves);
  }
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

// Before play the goals stay under the question and go as they would, whether they go before the player answers or
// after, and only then does the board take drags.
TEST_F(BackInLevel, OverTheGoalsBeforePlay) {
  struct Case {
    const char* before;  // From the level's first frames to the back key.
    const char* answer;  // From the question to a board without windows.
  };
  const Case cases[] = {
      // Before the goals have opened: they open over the question, and it is answered once they have gone.
      {"wait 0.2", R"(expect /windows ["AbortLevelWindowController"]
                      until /windows ["AbortLevelWindowController","PrestartLevelWindowController"] 2
                      until /windows ["AbortLevelWindowController"] 5
                      tap Stay)"},
      // While they are shown: the player stays at once, and taps the goals away.
      {R"(until /windows ["PrestartLevelWindowController"] 2
          wait 0.5)",
       R"(tap Stay
          wait 0.5
          expect /windows ["PrestartLevelWindowController"]
          tap 640 360)"},
  };
  for (const auto& [before, answer] : cases) {
    UserData::instance().levelStatistics.currentLevel = 2;
    SceneManager::instance->ShowLevel(BoardDriver::LevelFromText(Level(3)));
    Do("wait 0.6\nuntil /board/moves 3");
    Do(before);
    Do("back\nwait 0.5");
    EXPECT_TRUE(Main::instance->shownQuitConfirm);
    Do(answer);
    Do("until /windows [] 3\nwait 0.5");
    PlaysToTheEnd();
  }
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
