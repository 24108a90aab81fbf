// The step tutorial on a board filled by hand, through real input, and the scripts it reads.

#include <random>

#include "app/Main.h"
#include "app/scenes/SceneManager.h"
#include "app/settings/SettingsManager.h"
#include "base/Bundle.h"
#include "base/Service.h"
#include "base/Text.h"
#include "board/PlayPanel.h"
#include "driver/board/BoardDriver.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "level/LevelData.h"
#include "mechanics/tutorial/LevelTutorials.h"
#include "mechanics/tutorial/TutorialFrames.h"
#include "mechanics/tutorial/TutorialHint.h"
#include "player/UserData.h"
#include "shop/currency/CurrencyLibrary.h"
#include "support/Fixtures.h"

namespace {

// Its id brings the step tutorial, and its dot the script that the test lays out. Nothing is matched at the start; a
// swap of (4,4) and (4,5) lines up column 5 and leaves columns 0 to 3 as they are, where a swap of (1,0) and (1,1)
// lines up column 0.
constexpr char kLevel[] =
    "level 77\nid 3\nmoves 20\nstars 10 20 30\ncolors 1 2 3 4\nboard\n"
    "2 2 3 4 1 1 4\n"
    "3 2 2 4 4 2 2\n"
    "2 4 1 1 2 1 3\n"
    "1 3 4 4 2 3 1\n"
    "1 2 4 2 3 4 3\n"
    "4 4 3 4 2 3 1\n"
    "3 2 3 1 2 3 3";

TutorialStep SwapStep(TutorialCell from, TutorialCell to, bool untilHit) {
  TutorialStep step({from, to}, "", ArrowData{});
  step.activeCells = {from, to};
  step.waitUntilCellHit = untilHit;
  step.waitUntilPlayProcessesDone = !untilHit;
  return step;
}

TutorialStep TextStep() {
  TutorialStep step;
  step.important = false;
  return step;
}

}  // namespace

class TutorialTest : public GameTest {
protected:
  // Opens the level with a script of these steps, and waits for the first.
  void Open(std::vector<TutorialStep> steps) {
    TutorialData script;
    script.steps = std::move(steps);
    Service<Resources>().Mount(
        std::make_shared<const Bundle>(Bundle::Assets{{TutorialLevel::ScriptPath(77), ToJson(script).Compact()}}));
    BoardDriver::FinishStarting(*driver);
    BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText(kLevel), 1);
    ASSERT_TRUE(TutorialLevel::instance);
    tutorial = TutorialLevel::instance.get();
    ASSERT_TRUE(driver->WaitUntil([] { return static_cast<bool>(TutorialHint::instance); }, 2));
  }
  void Wait(float seconds) { driver->Wait(seconds); }
  void Settle() { ASSERT_TRUE(driver->WaitUntil(BoardDriver::IsSettled, 60)) << "the board does not calm"; }
  int Moves() const { return PlayPanel::instance->level->turnsCount; }
  // A swap through real input; answers whether it counted as a move.
  bool Swap(int row, int col, int toRow, int toCol) {
    const int before = Moves();
    BoardDriver::Swap(*driver, BoardDriver::Cell(row, col), BoardDriver::Cell(toRow, toCol));
    Wait(0.6f);
    return Moves() > before;
  }
  const std::vector<TutorialCell>* Allowed() const {
    return TutorialHint::instance ? TutorialHint::TutorialCells() : nullptr;
  }

  // A command that may be refused: a tap on a covered or missing node is, as a finger would find it covered.
  void TryTo(const std::string& command) {
    try {
      Do(command);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): a refusal is expected here.
    }
  }
  // Random input: cell taps and swaps, taps along the top of the screen and on these buttons, back keys and turns.
  void Jostle(int count, const std::vector<std::string>& buttons, unsigned seed = 7) {
    std::mt19937 random(seed);
    const auto pick = [&](int range) { return static_cast<int>(random() % range); };
    const int kinds = buttons.empty() ? 5 : 6;
    for (int i = 0; i < count; ++i) {
      switch (pick(kinds)) {
        case 0: TryTo(fmt::format("cell {} {}", pick(7), pick(7))); break;
        case 1: TryTo(fmt::format("swap {} {} {} {}", pick(6), pick(7), pick(7), pick(7))); break;
        case 2: TryTo(fmt::format("tap {} {}", pick(static_cast<int>(Screen::windowSize().x)), 40)); break;
        case 3: TryTo("back"); break;
        case 4: TryTo(Screen::IsPortrait() ? "size 1280x720" : "size 720x1280"); break;
        case 5: TryTo("tap " + buttons[pick(static_cast<int>(buttons.size()))]); break;
        default: break;  // The pick gives no other.
      }
      Wait(0.05f * static_cast<float>(pick(10)));
      // A back key opens the window that asks about leaving; the player may stay at once or later.
      if (BoardDriver::HasOpenWindow() && pick(2) == 0) TryTo("tap Stay");
    }
    for (int tries = 0; BoardDriver::HasOpenWindow() && tries < 5; ++tries) {
      TryTo("tap Stay");
      Wait(1);
    }
  }

  Ref<TutorialLevel> tutorial;
};

TEST_F(TutorialTest, OnlyTheStepsCellsSwapAndTheNextBubbleOutlivesTheMatchThatBroughtIt) {
  Open({SwapStep({4, 4}, {5, 4}, true), TextStep()});
  // Cells are (column, row): the step's taken the other way round, and any others, are refused.
  EXPECT_FALSE(Swap(4, 4, 5, 4));
  EXPECT_FALSE(Swap(1, 0, 1, 1));
  EXPECT_TRUE(Swap(4, 4, 4, 5));
  Settle();
  // The match ended the step and showed the next, whose bubble the swap did not take down with its own.
  ASSERT_TRUE(TutorialHint::instance);
  EXPECT_EQ(tutorial->currentTutorialStep, 2);
  EXPECT_FALSE(TutorialHint::instance->IsClosing());
  EXPECT_FALSE(tutorial->tutorialComplete);
  Do("tap 640 40");
  Wait(1);
  EXPECT_TRUE(tutorial->tutorialComplete);
  EXPECT_FALSE(TutorialHint::instance);
  EXPECT_TRUE(Swap(1, 0, 1, 1));
}

TEST_F(TutorialTest, NoTouchClosesAStepThatWaitsForTheBoard) {
  TutorialStep waiting = SwapStep({4, 4}, {5, 4}, false);
  waiting.important = false;
  Open({waiting, TextStep()});
  Do("tap 640 40");
  Wait(1);
  ASSERT_TRUE(TutorialHint::instance);
  EXPECT_FALSE(TutorialHint::instance->IsClosing());
  EXPECT_TRUE(Swap(4, 4, 4, 5));
}

TEST_F(TutorialTest, ATouchClosesATextStepOnceHoweverOftenItComes) {
  int ends = 0;
  Open({TextStep(), TextStep(), TextStep()});
  const Ref<TutorialHint> first = TutorialHint::instance;
  ASSERT_TRUE(first);
  first->onDestroy.Add(tutorial.get(), [&] { ++ends; });
  // Touches during the fade start no second closing, and skip no step.
  for (int i = 0; i < 4; ++i) {
    Do("tap 640 40");
    Wait(0.1f);
  }
  Wait(0.5f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(tutorial->currentTutorialStep, 2);
  EXPECT_FALSE(tutorial->tutorialComplete);
}

// A step that comes due while a window holds the board shows when the window goes; the tap that sent the window away,
// on its press or its release, does not close the step unread.
TEST_F(TutorialTest, TheTapThatClosesAWindowLeavesTheStepItUncovers) {
  struct Way {
    const char* open;
    const char* close;
  };
  const Way ways[] = {
      {"back\nwait 0.5", "tap Stay"},
      {"tap Gear\nuntil /windows [\"SettingsWindowController\"] 2", "tap Frame/Close"},
  };
  for (const auto& [open, close] : ways) {
    SCOPED_TRACE(open);
    Open({SwapStep({4, 4}, {5, 4}, false), TextStep(), TextStep()});
    BoardDriver::Swap(*driver, BoardDriver::Cell(4, 4), BoardDriver::Cell(4, 5));
    Do(open);
    Wait(3);
    EXPECT_EQ(tutorial->currentTutorialStep, 1);
    Do(close);
    Wait(0.5f);
    ASSERT_TRUE(TutorialHint::instance);
    EXPECT_FALSE(TutorialHint::instance->IsClosing());
    EXPECT_EQ(tutorial->currentTutorialStep, 2);
    Do("tap 640 40");
    Wait(1);
    EXPECT_EQ(tutorial->currentTutorialStep, 3);
  }
}

// Random taps on the board, the screen and the named buttons, swaps, back keys and turns of the screen; afterwards the
// player can still finish the tutorial and the level.
TEST_F(TutorialTest, NoOrderOfTapsBackKeysOrTurnsLeavesTheTutorialStuck) {
  Open({SwapStep({4, 4}, {5, 4}, false), TextStep(), TextStep()});
  Jostle(120, {});
  ASSERT_EQ(State("/scene"), Json("LevelScene"));
  ASSERT_FALSE(Do("autoplay")["won"].IsNull());
  EXPECT_TRUE(tutorial->tutorialComplete);
}

TEST_F(TutorialTest, NoOrderOfTapsBackKeysOrTurnsLeavesTheBoostsLessonStuck) {
  BoardDriver::FinishStarting(*driver);
  for (const unsigned seed : {3u, 5u, 8u}) {
    BoardDriver::OpenLevel(*driver, BoardDriver::FindLevel("usual:11"), 7);
    const Ref<TutorialLevel> lesson = TutorialLevel::instance;
    ASSERT_TRUE(lesson);
    // The buttons of the lesson's way, and those that lead off it.
    Jostle(150, {"boost_1", "Buy", "Frame/Close", "AskPanel/Ask", "boost_2"}, seed);
    ASSERT_EQ(State("/scene"), Json("LevelScene")) << seed;
    ASSERT_FALSE(Do("autoplay")["won"].IsNull()) << seed;
    EXPECT_TRUE(!lesson || lesson->tutorialComplete) << seed;
    EXPECT_FALSE(TutorialLevel::instance) << seed;
  }
}

// A boost bought in the bar before the lesson's own leaves that one looking empty, so that its tap still opens the
// purchase that the lesson goes on from.
TEST_F(TutorialTest, ABoostBoughtBeforeTheLessonsOwnLeavesTheLessonToGoOn) {
  BoardDriver::FinishStarting(*driver);
  BoardDriver::OpenLevel(*driver, BoardDriver::FindLevel("usual:11"), 7);
  Do(R"(until /texts has "Boosts help when the going gets hard. Tap this one to get it!"
        tap boost_2
        until /windows ["AskBoostWindowController"]
        wait 0.5
        tap BuyPanel/Buy
        until /windows []
        wait 1
        tap boost_1
        until /windows ["AskBoostWindowController"] 2)");
  ASSERT_FALSE(Do("autoplay")["won"].IsNull());
  EXPECT_FALSE(TutorialLevel::instance);
}

TEST_F(TutorialTest, NoOrderOfTapsBackKeysOrTurnsLeavesTheMapsHintStuck) {
  BoardDriver::FinishStarting(*driver);
  UserData::instance().levelStatistics.currentLevel = 2;
  SceneManager::instance->ShowMap();
  Do(R"(until /scene "MapScene"
        until /texts has "Tap the glowing button to play the next level!")");
  Jostle(60, {"Pillow, id = 2", "Bottom/Left/Book", "Bottom/Right/Gear", "Frame/Close"});
  // Whatever came of it, the map answers again: the hint is gone, and the current level opens.
  for (int tries = 0; State("/scene") != Json("MapScene") && tries < 5; ++tries) {
    TryTo("back");
    Wait(2);
  }
  ASSERT_EQ(State("/scene"), Json("MapScene"));
  // The windows it opened close as a player would close them: the top one by its close or cancel button.
  for (int tries = 0; !State("/windows").items().empty() && tries < 10; ++tries) {
    const Json buttons = State("/buttons");
    for (const Json& button : buttons.items()) {
      const std::string name = button["name"].AsText();
      if (name.ends_with("/Close") || Text::Contains(name, "Cancel")) {
        TryTo("tap " + name);
        break;
      }
    }
    Wait(1);
  }
  EXPECT_THAT(State("/texts").Compact(), testing::Not(testing::HasSubstr("Tap the glowing button")));
  Do("tap Pillow, id = 2");
  EXPECT_TRUE(driver->WaitUntil(
      [this] { return !State("/windows").items().empty() || State("/scene") == Json("LevelScene"); }, 5));
}

// Signed in and online, the shop's window binds its buttons while it still waits for the friends to invite; the
// lesson's free purchase must outlast their arrival, and take no coins.
TEST_F(TutorialTest, TheBoostsLessonsPurchaseStaysFreeForASignedInPlayerOnline) {
  Tolerate("");  // The sandbox's server does not know this player.
  BoardDriver::FinishStarting(*driver);
  Do("network on\nwait 0.1");
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::platform, "vk");
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
  PlayerMoneyData& money = UserData::instance().money;
  money.AddCount(CurrencyLibrary::kCoinName, 160 - money.coins());
  BoardDriver::OpenLevel(*driver, BoardDriver::FindLevel("usual:11"), 7);
  Do(R"(until /texts has "Boosts help when the going gets hard. Tap this one to get it!"
        next login success
        next login success
        tap boost_1
        until /windows ["AskBoostWindowController"]
        expect /busy true
        until /busy false 60
        tap Buy
        until /windows []
        expect /buttons has {"name": "UI Root/Panel/Landscape/Boosts/Scroll/Content/boost_1", "text": "1"})");
  EXPECT_EQ(money.coins(), 160);
}

// Each shipped lesson can be followed to its end as its bubbles say: each swap that a step allows makes a move on the
// level's hand-filled board, and each text gives way to a tap.
TEST_F(TutorialTest, EveryShippedLessonCanBeFollowedToItsEnd) {
  BoardDriver::FinishStarting(*driver);
  for (const int dot : {1, 2, 3, 4, 5, 10, 20}) {
    SCOPED_TRACE(fmt::format("level {}", dot));
    BoardDriver::OpenLevel(*driver, BoardDriver::FindLevel(fmt::format("usual:{}", dot)), 1);
    const Ref<TutorialLevel> lesson = TutorialLevel::instance;
    ASSERT_TRUE(lesson);
    const auto stepShown = [&] {
      return lesson->tutorialComplete || (TutorialHint::instance && !TutorialHint::instance->IsClosing());
    };
    for (int steps = 0; !lesson->tutorialComplete; ++steps) {
      ASSERT_LT(steps, static_cast<int>(lesson->tutorialData.steps.size())) << "the lesson does not end";
      ASSERT_TRUE(driver->WaitUntil(stepShown, 10)) << "no step follows step " << steps;
      if (lesson->tutorialComplete) break;
      const std::vector<TutorialCell>& cells = TutorialHint::_step->activeCells;
      if (cells.size() == 2) {
        ASSERT_TRUE(Swap(cells[0].y, cells[0].x, cells[1].y, cells[1].x))
            << "the swap of step " << steps << " is no move";
        Settle();
      } else {
        Do("tap 640 40\nwait 1");
      }
    }
    EXPECT_TRUE(driver->WaitUntil([] { return !TutorialHint::instance; }, 5)) << "the last bubble stays";
  }
}

// The dusk that the lesson lays over the shop's window goes with the window, whether the boost was bought or not, so
// that neither a second try nor the rest of the level is dimmed.
TEST_F(TutorialTest, TheBoostsLessonLeavesNoDuskBehind) {
  BoardDriver::FinishStarting(*driver);
  BoardDriver::OpenLevel(*driver, BoardDriver::FindLevel("usual:11"), 7);
  const auto dusks = [] {
    int count = 0;
    if (const Ref<Node> root = Scene::FindByTag("MainUI")) {
      for (const Ref<Panel>& panel : root->FindAllBelow<Panel>()) count += panel->node().name == "BlindWUI";
    }
    return count;
  };
  Do(R"(until /texts has "Boosts help when the going gets hard. Tap this one to get it!"
        tap boost_1
        until /windows ["AskBoostWindowController"]
        wait 0.5
        tap Frame/Close
        until /windows []
        wait 0.5)");
  EXPECT_EQ(dusks(), 1) << "the closed window's dusk stays beside the new one";
  Do(R"(tap boost_1
        until /windows ["AskBoostWindowController"]
        wait 0.5
        tap Buy
        until /windows []
        wait 0.5)");
  EXPECT_EQ(dusks(), 1);
  Do(R"(tap boost_1
        wait 0.5
        cell 3 3
        wait 6)");
  ASSERT_FALSE(TutorialLevel::instance) << "the lesson is not over";
  EXPECT_EQ(dusks(), 0) << "the level stays dimmed after the lesson";
}

TEST_F(TutorialTest, ALevelWithoutItsScriptPlaysAsIfItHadNone) {
  Tolerate("The tutorial script tutorials/Tutorial/TutorialData78.json is missing");
  BoardDriver::FinishStarting(*driver);
  BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText(Text::Replace(kLevel, "level 77", "level 78")), 1);
  Wait(1);
  ASSERT_TRUE(TutorialLevel::instance);
  EXPECT_TRUE(TutorialLevel::instance->tutorialComplete);
  EXPECT_FALSE(TutorialHint::instance);
  EXPECT_THAT(State("/buttons").Compact(), testing::HasSubstr("Boosts/Scroll/Content/boost_1"));
  EXPECT_TRUE(Swap(1, 0, 1, 1));
}

TEST_F(TutorialTest, TheFrameLeavesASquareOpeningRoundItsTarget) {
  Open({TextStep()});
  const Vec3 target = PlayPanel::instance->GetCellViewGlobalPosition(BoardDriver::Cell(3, 3));
  TutorialHider& frame = TutorialHider::instance();
  frame.Show(target);
  ASSERT_TRUE(frame.hider);
  const Node& hider = *frame.hider;
  const Vec2 seen = ScreenPointOf(hider), wanted = WorldCamera::current->WorldToScreen(Vec2(target));
  EXPECT_NEAR(seen.x, wanted.x, 0.5f);
  EXPECT_NEAR(seen.y, wanted.y, 0.5f);
  const auto box = [&](std::string_view piece) { return WidgetBounds(hider.Child(piece), hider); };
  const float half = frame.areaSize / 2;
  EXPECT_FLOAT_EQ(box("LeftTexture").max.x, -half);
  EXPECT_FLOAT_EQ(box("RightTexture").min.x, half);
  EXPECT_FLOAT_EQ(box("TopTexture").min.y, half);
  EXPECT_FLOAT_EQ(box("BottomTexture").max.y, -half);
  // The sides reach from corner to corner.
  EXPECT_FLOAT_EQ(box("LeftTexture").min.y, -half);
  EXPECT_FLOAT_EQ(box("TopTexture").max.x, half);
  // Shown again, it replaces itself.
  const Ref<Node> panel = hider.parent();
  frame.Show(target);
  Tick();
  ASSERT_TRUE(panel);
  EXPECT_EQ(
      std::ranges::count_if(panel->children(), [](const Ref<Node>& child) { return child->name == "TutorialHider2"; }),
      1);
}

TEST_F(TutorialTest, TheMapPointsAtTheBookOfTalesOnceThePlayerReachesTheSecondTale) {
  BoardDriver::FinishStarting(*driver);
  UserData& user = UserData::instance();
  user.levelStatistics.currentLevel = 51;
  user.tutorial.PassScenario(PlayerTutorialData::HIGHLIGHT_LEVEL);
  SceneManager::instance->ShowMap();
  ASSERT_TRUE(driver->WaitUntil([this] { return State("/scene") == Json("MapScene") && !State("/busy").AsBool(); }));
  Wait(1);
  EXPECT_THAT(State("/texts").Compact(), testing::HasSubstr("A new tale awaits!"));
  EXPECT_TRUE(user.tutorial.TestScenarioPassed(PlayerTutorialData::TALES_BOOK_TUTORIAL));
  // The book still opens the tales.
  Do("tap Bottom/Left/Book");
  EXPECT_TRUE(driver->WaitUntil([this] { return State("/scene") == Json("TalesScene"); }));
}

// The mailbox of a signed-in player fills while the map points at the book. The lesson shows only once, so the mail,
// which would otherwise open by itself at once and take it away unseen, waits for the next visit to the map.
TEST_F(TutorialTest, TheMailWaitsWhileTheMapShowsTheBookOfTales) {
  BoardDriver::FinishStarting(*driver);
  Tolerate("GetFriends is not implemented on the local platform");
  UserData& user = UserData::instance();
  user.levelStatistics.currentLevel = 51;
  user.tutorial.PassScenario(PlayerTutorialData::HIGHLIGHT_LEVEL);
  user.SetViralityCount(0);
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::isSynchronized, "true");
  Main::messageShowCount = 0;
  SceneManager::instance->ShowMap();
  ASSERT_TRUE(driver->WaitUntil([this] { return State("/scene") == Json("MapScene") && !State("/busy").AsBool(); }));
  Wait(1);
  ASSERT_THAT(State("/texts").Compact(), testing::HasSubstr("A new tale awaits!"));
  user.SetViralityCount(1);
  Wait(2);
  EXPECT_EQ(State("/scene"), Json("MapScene"));
  EXPECT_THAT(State("/texts").Compact(), testing::HasSubstr("A new tale awaits!"));
  SceneManager::instance->ShowMap();
  EXPECT_TRUE(driver->WaitUntil([this] { return State("/scene") == Json("MessageScene"); }));
}

TEST(TutorialScript, WhatALevelCannotUseIsDroppedWithAnError) {
  struct Case {
    const char* script;
    std::size_t highlighted, active;
    const char* direction;
  };
  const Case cases[] = {
      {R"({"steps": [{"highlightCells": [{"x": 1, "y": 2}], "activeCells": [{"x": 2, "y": 1}]}]})", 1, 1, "unknown"},
      {R"({"steps": [{"highlightCells": [{"x": 7, "y": 0}, {"x": 0, "y": 0}], "activeCells": [{"x": 0, "y": 6}]}]})", 1,
       0, "unknown"},
      {R"({"steps": [{"arrow": {"direction": "sideways"}}]})", 0, 0, "unknown"},
      {R"({"steps": [{"arrow": {"direction": "left", "originCell": {"x": 9, "y": 1}}}]})", 0, 0, "unknown"},
      {R"({"steps": [{"arrow": {"direction": "up", "originCell": {"x": 6, "y": 5}}}]})", 0, 0, "up"},
  };
  for (const Case& each : cases) {
    const std::optional<TutorialData> data = TutorialData::Parse(each.script, "test", 6, 7);
    ASSERT_TRUE(data) << each.script;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the assertion above has checked it.
    ASSERT_EQ(data->steps.size(), 1u);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the assertion above has checked it.
    const TutorialStep& step = data->steps.front();
    EXPECT_EQ(step.highlightCells.size(), each.highlighted) << each.script;
    EXPECT_EQ(step.activeCells.size(), each.active) << each.script;
    EXPECT_EQ(step.arrow.direction, each.direction) << each.script;
    EXPECT_TRUE(step.important) << "a step is important unless it says otherwise";
  }
  EXPECT_FALSE(TutorialData::Parse("{\"steps\": [", "test", 6, 7));
}
