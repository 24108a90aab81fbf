// Moves on a hand-filled board, through real input.

#include "app/catalogs/Controls.h"
#include "app/scenes/SceneManager.h"
#include "board/PlayPanel.h"
#include "board/views/CellView.h"
#include "board/views/CellsLayer.h"
#include "board/views/GemView.h"
#include "board/views/GemsLayer.h"
#include "board/views/effects/Skew.h"
#include "driver/board/BoardDriver.h"
#include "driver/board/MoveJudge.h"
#include "engine/motion/Animator.h"
#include "engine/sprites/Sprite.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Button.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/boosts/BoostsPanelController.h"
#include "levelscene/hud/LevelUI.h"
#include "player/UserData.h"
#include "support/Boards.h"
#include "support/Fixtures.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowsManager.h"

namespace {

// A board of 7 by 7, filled from the seed but for the gems placed.
std::string Board(int moves, Placed placed = {}) {
  std::string text = fmt::format("moves {}\ncolors 1 2 3 4\nboard\n", moves);
  for (int row = 0; row < 7; ++row) {
    for (int col = 0; col < 7; ++col) {
      const auto word = placed.find({row, col});
      text += word != placed.end() ? word->second : "o";
      text += col < 6 ? " " : "\n";
    }
  }
  return text;
}

class BoardPlayTest : public GameTest {
protected:
  void Open(const std::string& text) {
    BoardDriver::FinishStarting(*driver);
    BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText(text), 1);
  }
  LevelData& Level() const { return *PlayPanel::instance->level; }
  int Specials() const {
    int count = 0;
    for (const GemPtr& gem : Level().gems.list) count += !GemLibrary::IsSimpleItem(gem->libItem);
    return count;
  }
  // Among the last few sounds.
  bool Played(const std::string& sound) {
    return std::ranges::any_of(State("/sounds").items(), [&](const Json& played) { return played == Json(sound); });
  }
  void Settle() { ASSERT_TRUE(driver->WaitUntil(BoardDriver::IsSettled, 60)) << "the board does not calm"; }
  // Every button of both boosts bars, of those that have started, is switched on or off.
  static bool BoostsBarsEnabled(bool enabled) {
    int buttons = 0;
    for (const Ref<BoostsPanelController>& bar :
         {LevelUI::instance->PortraitBoostsPanel(), LevelUI::instance->LandscapeBoostsPanel()}) {
      if (!bar) continue;
      for (const Ref<BoostItemController>& item : bar->BoostsObjects()) {
        const Ref<Button> button = item ? item->node().Find<Button>() : nullptr;
        if (!button) continue;
        ++buttons;
        if (button->isEnabled() != enabled) return false;
      }
    }
    return buttons > 0;
  }
  void SwapBestMove() {
    const std::vector<Move> moves = MoveJudge(*PlayPanel::instance).RankMoves();
    ASSERT_FALSE(moves.empty());
    BoardDriver::Swap(*driver, moves.front().from, moves.front().to);
  }
};

// Presses that hit nothing, and drags too short to swap, change nothing.
TEST_F(BoardPlayTest, PressesThatDoNotSwap) {
  Open(Board(20));
  const Json before = State("/board");
  const Vec2 middle = BoardDriver::PointOf(BoardDriver::Cell(3, 3));
  driver->Tap({5, 5});
  driver->Drag({5, 5}, middle, 4);                                                     // From outside the grid.
  driver->Drag(middle, BoardDriver::PointOf(BoardDriver::Cell(3, 3), Vec2(9, 9)), 4);  // Less than 11 units either way.
  driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(3, 3)));
  driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(5, 5)));  // Not a neighbour: the selection moves.
  Settle();
  EXPECT_EQ(State("/board"), before);
}

// The last move ends play, also when a combo clears much of the board, or takes a bomb that waited for its second
// blast (the line from the left of row 6 sets the bomb off before the colour bomb's chain reaches it); nothing can be
// swapped after it.
TEST_F(BoardPlayTest, TheLastMoveEndsPlay) {
  struct Case {
    const char* name;
    Placed placed;
  };
  const Case cases[] = {
      {"a match", {}},
      {"two colour bombs", {{{3, 3}, "*"}, {{3, 4}, "*"}}},
      {"a colour bomb and a line gem", {{{3, 3}, "*"}, {{3, 4}, "2-"}}},
      {"a colour bomb and a bomb", {{{3, 3}, "*"}, {{3, 4}, "2+"}}},
      {"a colour bomb and a line gem, with a bomb of its colour",
       {{{3, 3}, "*"}, {{3, 4}, "2-"}, {{6, 0}, "2-"}, {{6, 6}, "2+"}}},
      {"two bombs", {{{3, 3}, "1+"}, {{3, 4}, "2+"}}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    Open(Board(1, one.placed));
    if (one.placed.empty()) {
      SwapBestMove();
    } else {
      BoardDriver::Swap(*driver, BoardDriver::Cell(3, 3), BoardDriver::Cell(3, 4));
    }
    Settle();
    EXPECT_TRUE(BoardDriver::IsDone());
    EXPECT_EQ(Level().turnLeftCount, 0);
    const int score = Level().score;
    BoardDriver::Swap(*driver, BoardDriver::Cell(0, 0), BoardDriver::Cell(0, 1));
    driver->Tick(60);
    EXPECT_EQ(Level().score, score);
  }
}

// Bought moves after a won level with all stars are played like any others.
TEST_F(BoardPlayTest, PlayGoesOnWithBoughtMoves) {
  // The first move meets the goal, and the moves left become line gems.
  std::string text = Board(3);
  text.insert(text.find("board"), "stars 10 20 30\ngoal gems red 1\n");
  Open(text);
  SwapBestMove();
  Settle();
  ASSERT_TRUE(BoardDriver::IsDone());
  ASSERT_TRUE(Level().TestConditionComplete(0));
  ASSERT_TRUE(Level().IsAllStars());
  ASSERT_TRUE(driver->WaitUntil(BoardDriver::HasOpenWindow, 5));
  ASSERT_EQ(State("/windows"), Json::Parse(R"(["LevelWinWindowController"])"));
  // The moves come as the window that sells them brings them: it goes, and the board stays. Closing the window of a
  // won level would leave for the map, so it is taken away.
  WindowsManager& windows = *WindowsManager::instance;
  for (const Ref<WindowController>& window : windows.OpenedWindows()) DestroyNow(&window->node());
  windows.RemoveNullWindow();
  windows.RemoveIdleCurtain();
  Level().ForcedAddTurns(5);
  PlayPanel::instance->isPrimaryPlayLoop = false;
  PlayPanel::instance->ResumeGame();
  Settle();
  ASSERT_TRUE(PlayPanel::instance->TakesInput());
  SwapBestMove();
  Settle();
  EXPECT_EQ(Level().turnLeftCount, 4);
}

// A shuffle that finds no layout with a move ends play as lost by shuffles, so no moves are offered.
TEST_F(BoardPlayTest, ABoardThatCannotBeShuffledIsLost) {
  BoardDriver::FinishStarting(*driver);
  BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText("moves 5\ncolors 1 2 3\nboard\n1 2 3"), 1);
  BoardDriver::ArmBoost(BoostLibrary::ID_MYSTICAL_VORTEX);
  Settle();
  EXPECT_TRUE(BoardDriver::IsDone());
  EXPECT_TRUE(PlayPanel::instance->IsShuffleOverturn());
  EXPECT_EQ(Level().turnLeftCount, 5);
}

// While the vortex whirls the gems, or fire drops fly, a swap does nothing; neither boost spends a move.
TEST_F(BoardPlayTest, BoostsHoldTheBoard) {
  for (const int boost : {BoostLibrary::ID_MYSTICAL_VORTEX, BoostLibrary::ID_FIRE_DROPS}) {
    SCOPED_TRACE(boost);
    Open(Board(20));
    BoardDriver::ArmBoost(boost);
    driver->Tick(5);
    EXPECT_FALSE(PlayPanel::instance->interactionAllowed());
    SwapBestMove();
    Settle();
    EXPECT_EQ(Level().turnLeftCount, 20);
  }
}

// Bought during the vortex's whirl, more moves leave the board locked until the whirl is over; then it plays.
TEST_F(BoardPlayTest, ResumingDuringAShuffleWaitsForIt) {
  Open(Board(20));
  BoardDriver::ArmBoost(BoostLibrary::ID_MYSTICAL_VORTEX);
  driver->Tick(5);
  ASSERT_FALSE(PlayPanel::instance->interactionAllowed());
  PlayPanel::instance->ResumeGame();
  SwapBestMove();
  Settle();
  EXPECT_EQ(Level().turnLeftCount, 20) << "a swap was played over the shuffle";
  SwapBestMove();
  Settle();
  EXPECT_EQ(Level().turnLeftCount, 19);
}

// The hint shows a move once in each of its periods, also after the goals' window has paused and resumed the board.
TEST_F(BoardPlayTest, TheHintComesOncePerPeriod) {
  BoardDriver::FinishStarting(*driver);
  UserData::instance().levelStatistics.currentLevel = 2;  // The first level opens without the goals' window.
  Controls::instance->levelSeedRange = "1,1";
  SceneManager::instance->ShowLevel(BoardDriver::LevelFromText(Board(20)));
  ASSERT_TRUE(
      driver->WaitUntil([&] { return State("/windows") == Json::Parse(R"(["PrestartLevelWindowController"])"); }, 5));
  ASSERT_TRUE(driver->WaitUntil([] { return BoardDriver::TakesInput() && !BoardDriver::HasOpenWindow(); }, 10));
  // A showing starts or restarts the jelly of the gem's face.
  struct Jelly {
    bool playing = false;
    float time = 0;
  };
  std::map<const GemView*, Jelly> before;
  const auto showings = [&before] {
    bool started = false;
    for (const auto& [gem, view] : PlayPanel::instance->gemsLayer->gemViews) {
      const Node& face = view->node().Child("gem");
      const Jelly now{face.Get<Skew>().isPlaying, face.Get<Animator>().normalizedTime()};
      const Jelly was = std::exchange(before[view.get()], now);
      started |= now.playing && (!was.playing || now.time < was.time);
    }
    return started;
  };
  const int period = Controls::instance->gemHintDelayTime * Scheduler::kTicksPerSecond;
  showings();
  int count = 0;
  for (int tick = 0; tick < 3 * period; ++tick) {
    Tick();
    count += showings();
  }
  EXPECT_EQ(count, 3);
}

// Two quick presses with one wand make one line gem.
TEST_F(BoardPlayTest, OneWandMakesOneLineGem) {
  Open(Board(20));
  const int specials = Specials();
  BoardDriver::ArmBoost(BoostLibrary::ID_MAGIC_WAND);
  driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(1, 1)));
  driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(5, 5)));
  Settle();
  EXPECT_EQ(Specials(), specials + 1);
  EXPECT_EQ(Level().turnLeftCount, 20);
}

}  // namespace

// On a board of six cells the boosts find fewer targets than they would like, and must still let go of it: each is
// spent once, costs no move, and leaves the board and its boosts bar to the player.
TEST_F(BoardPlayTest, BoostsOnATinyBoardLetGo) {
  for (const int boost : {BoostLibrary::ID_FIRE_DROPS, BoostLibrary::ID_MAGIC_CROSS, BoostLibrary::ID_COLOR_BOMB,
                          BoostLibrary::ID_GHOST_FIRE, BoostLibrary::ID_MAGIC_WAND}) {
    SCOPED_TRACE(boost);
    Open("moves 5\ncolors 1 2 3\nboard\n1 2 1\n2 1 2");
    const Json before = State("/board");
    UserData::instance().AddBoost(boost, 1);
    const int held = UserData::instance().boosts.GetValue(boost);
    BoardDriver::ArmBoost(boost);
    driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(0, 1)));
    Settle();
    driver->Tick(60);  // The last fire drop fades.
    EXPECT_NE(State("/board"), before);
    EXPECT_EQ(UserData::instance().boosts.GetValue(boost), held - 1);
    EXPECT_FALSE(PlayPanel::instance->ActiveBoost());
    EXPECT_EQ(Level().turnLeftCount, 5);
    ASSERT_FALSE(BoardDriver::IsDone()) << "the board is left without a move";
    EXPECT_TRUE(PlayPanel::instance->TakesInput());
    EXPECT_TRUE(BoostsBarsEnabled(true));
  }
}

// Nine rows of three columns that stand still, with colours 5 and 6 to place.
std::string StillBoard(const Placed& placed) { return StillBoardText(9, 3, "1 2 3 4 5 6", placed); }

// A press that finds no cell, no gem or nothing armed to act with changes nothing, and leaves an armed boost armed and
// unspent. Each case is a tap and a drag on a still board, with one move in its top rows and a pet in its bottom rows.
TEST_F(BoardPlayTest, PressesWithNothingToActOn) {
  struct Case {
    const char* name;
    int boost;  // 0 for none.
    int row, col;
    Vec2 offset;
  };
  const Case cases[] = {
      {"outside the grid", 0, 4, 0, {-70, 0}},
      {"outside the grid, with a boost armed", BoostLibrary::ID_COLOR_BOMB, 4, 0, {-70, 0}},
      {"a creature's body", 0, 7, 1, {}},
      {"a creature's body, with the ghost fire armed", BoostLibrary::ID_GHOST_FIRE, 7, 1, {}},
      {"a block, with the hand armed and no gem caught", BoostLibrary::ID_MOVING_GEMS, 2, 1, {}},
      {"outside the grid, with the hand armed and no gem caught", BoostLibrary::ID_MOVING_GEMS, 4, 0, {-70, 0}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    Open(StillBoard({{{0, 0}, "5"}, {{0, 1}, "5"}, {{1, 2}, "5"}, {{2, 1}, "x"}, {{6, 0}, "G"}}));
    if (one.boost) BoardDriver::ArmBoost(one.boost);
    const int held = one.boost ? UserData::instance().boosts.GetValue(one.boost) : 0;
    const Json before = State("/board");
    const Vec2 point = BoardDriver::PointOf(BoardDriver::Cell(one.row, one.col), one.offset);
    driver->Tap(point);
    driver->Drag(point, point + Vec2(0, 40), 4);
    Settle();
    EXPECT_EQ(State("/board"), before);
    EXPECT_EQ(Level().turnLeftCount, 20);
    EXPECT_FALSE(PlayPanel::instance->selectedCell);
    if (!one.boost) continue;
    ASSERT_TRUE(PlayPanel::instance->ActiveBoost());
    EXPECT_EQ(PlayPanel::instance->ActiveBoost()->boostData()->id, one.boost);
    EXPECT_EQ(UserData::instance().boosts.GetValue(one.boost), held);
  }
}

// The bot takes a swap of a colour bomb for a move just when the game does: with a bomb, or a gem that lends it a
// colour, but not with a bomb that waits for its second blast, nor with a clew. The board's one other move is at the
// bottom.
TEST_F(BoardPlayTest, TheBotsCombosAreTheGames) {
  struct Case {
    const char* word;
    bool waits, isMove;
  };
  const Case cases[] = {{"5+", false, true}, {"5+", true, false}, {"5", false, true}, {"5q", false, false}};
  for (const Case& one : cases) {
    SCOPED_TRACE(fmt::format("{}{}", one.word, one.waits ? ", waiting" : ""));
    Open(StillBoard({{{0, 0}, "*"}, {{0, 1}, one.word}, {{8, 0}, "6"}, {{8, 1}, "6"}, {{7, 2}, "6"}}));
    CellData *bomb = BoardDriver::Cell(0, 0), *partner = BoardDriver::Cell(0, 1);
    if (one.waits) partner->gem->Transform(GemLibrary::instance->secondaryBombItem(), false);
    const std::vector<Move> moves = MoveJudge(*PlayPanel::instance).RankMoves();
    EXPECT_EQ(std::ranges::any_of(moves, [&](const Move& move) { return move.from == bomb && move.to == partner; }),
              one.isMove);
    BoardDriver::Swap(*driver, bomb, partner);
    driver->Tick(10);
    Settle();
    EXPECT_EQ(Level().turnLeftCount, one.isMove ? 19 : 20);
  }
}

// A selected gem that a blast has taken since cannot be swapped: a tap beside its cell does nothing. The one move on
// the board, in its bottom row, keeps it from being shuffled.
TEST_F(BoardPlayTest, ASelectedCellSinceEmptiedDoesNotSwap) {
  Open(StillBoard({{{8, 0}, "5"}, {{8, 1}, "5"}, {{7, 2}, "5"}}));
  driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(0, 0)));
  ASSERT_EQ(PlayPanel::instance->selectedCell, BoardDriver::Cell(0, 0));
  PlayPanel::instance->CheckNeedHitCell(BoardDriver::Cell(0, 0));
  Settle();
  ASSERT_FALSE(BoardDriver::Cell(0, 0)->gem) << "something fell into the top row";
  const Json before = State("/board");
  driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(0, 1)));
  Settle();
  EXPECT_EQ(State("/board"), before);
  EXPECT_EQ(Level().turnLeftCount, 20);
  EXPECT_TRUE(PlayPanel::instance->TakesInput());
}

// Matches in the top rows, where nothing falls after them: a simple gem is worth 10, and the second match of a swap
// counts double. The rest of the board has no move.
TEST_F(BoardPlayTest, MatchesScore) {
  struct Case {
    const char* name;
    Placed placed;
    int score, selfMatches, allMatches;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {"a three", {{{0, 0}, "5"}, {{0, 1}, "5"}, {{1, 2}, "5"}}, 30, 1, 1, {"gem_expl_1"}},
      {"two threes",
       {{{0, 0}, "5"}, {{0, 1}, "5"}, {{1, 2}, "5"}, {{1, 0}, "6"}, {{1, 1}, "6"}, {{0, 2}, "6"}},
       90,
       1,
       2,
       {"gem_expl_1", "gem_expl_2"}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    Open(StillBoard(one.placed));
    BoardDriver::Swap(*driver, BoardDriver::Cell(1, 2), BoardDriver::Cell(0, 2));
    driver->Tick(30);  // Long after the swap, and before the dead board left behind is shuffled.
    EXPECT_EQ(Level().score, one.score);
    EXPECT_EQ(Level().turnLeftCount, 19);
    EXPECT_EQ(PlayPanel::match3Self.match3, one.selfMatches);
    EXPECT_EQ(PlayPanel::match3All.match3, one.allMatches);
    for (const std::string& sound : one.sounds) EXPECT_TRUE(Played(sound)) << sound;
  }
}

// A drag that comes to 10 units either way, truncated, does nothing; 11 sideways without a match swaps there and back,
// and costs no move. The level scene zooms its camera, so the units are the board's and not the window's pixels.
TEST_F(BoardPlayTest, ASwapWithoutAMatchGoesBack) {
  Open(Board(20));
  const std::vector<Move> moves = MoveJudge(*PlayPanel::instance).RankMoves();
  CellData* from = nullptr;
  for (CellData* cell : Level().cells.list) {
    if (!cell->rightCell || !cell->gem || !cell->rightCell->gem) continue;
    const bool isMove = std::ranges::any_of(moves, [&](const Move& move) {
      return (move.from == cell && move.to == cell->rightCell) || (move.to == cell && move.from == cell->rightCell);
    });
    if (!isMove) from = cell;
  }
  ASSERT_TRUE(from);
  const Json before = State("/board/cells");
  const Vec2 start = BoardDriver::PointOf(from);
  driver->Drag(start, BoardDriver::PointOf(from, Vec2(10.5f, -10.5f)), 4);
  Settle();
  EXPECT_EQ(State("/board/cells"), before);
  EXPECT_FALSE(Played("gem_change"));

  driver->Drag(start, BoardDriver::PointOf(from, Vec2(11.5f, 0)), 1);
  EXPECT_FALSE(PlayPanel::instance->interactionAllowed());
  driver->Tick(30);  // The swap there and back takes 0.4 s.
  EXPECT_TRUE(PlayPanel::instance->interactionAllowed());
  EXPECT_EQ(State("/board/cells"), before);
  EXPECT_EQ(Level().turnLeftCount, 20);
  EXPECT_TRUE(Played("gem_change"));
}

// The winning bonus ends play once, also when the gear pauses and resumes the board meanwhile, and when the moves left
// are too few for a single line gem.
TEST_F(BoardPlayTest, TheWinningBonusEndsPlayOnce) {
  for (const int movesPerGem : {1, 5}) {
    SCOPED_TRACE(movesPerGem);
    BoardDriver::FinishStarting(*driver);
    Controls::instance->convertingTurnsToLineGemCoef = movesPerGem;
    std::string text = Board(3);
    text.insert(text.find("board"), "stars 10 20 30\ngoal gems red 1\n");
    Open(text);
    SwapBestMove();
    for (int tick = 0; tick < 60 * 20; tick += 10) {
      PlayPanel::instance->Pause();
      driver->Tick(5);
      PlayPanel::instance->Resume();
      driver->Tick(5);
    }
    ASSERT_TRUE(Level().TestConditionComplete(0));
    EXPECT_TRUE(BoardDriver::IsDone());
    EXPECT_EQ(BoardDriver::EndsOfPlay(), 1);
    EXPECT_EQ(Level().turnLeftCount, 0);
  }
}

// Once a won level's final refill makes no more matches, the lines it leaves standing are not taken for matches for
// the bubbles either, which would wait for them for ever: play ends.
TEST_F(BoardPlayTest, TheFinalRefillEndsPlayOnABubblesLevel) {
  BoardDriver::FinishStarting(*driver);
  Controls::instance->countOfGenerateGemsAfterWin = 0;
  std::string text = Board(10);
  text.insert(text.find("board"), "stars 10 20 30\ngoal gems red 1\nrefill bubbles 0.2\n");
  Open(text);
  ASSERT_TRUE(PlayPanel::instance->bubblesManager);
  SwapBestMove();
  Settle();
  ASSERT_TRUE(Level().IsAllStars());
  EXPECT_TRUE(BoardDriver::IsDone());
  EXPECT_EQ(BoardDriver::EndsOfPlay(), 1);
}

// Both boosts bars, portrait and landscape, go dead while the board is locked and come back with it.
TEST_F(BoardPlayTest, BothBoostsBarsFollowTheLock) {
  Open(Board(20));
  PlayPanel& board = *PlayPanel::instance;
  // The other layout's bar starts when first shown; each bar then keeps a subscription of its own.
  driver->Resize(720, 1280);
  driver->Tick(60);
  driver->Resize(1280, 720);
  driver->Tick(2);
  ASSERT_TRUE(LevelUI::instance->PortraitBoostsPanel() && LevelUI::instance->LandscapeBoostsPanel());
  EXPECT_EQ(board.interationLockCountChange.size(), 2);
  board.AddInteractionLock("Test");
  EXPECT_TRUE(BoostsBarsEnabled(false));
  board.RemoveInteractionLock("Test");
  EXPECT_TRUE(BoostsBarsEnabled(true));
}

// A shell's and a block's shards are over-bright, so that they stay solid while they fade; the ice's are not.
TEST_F(BoardPlayTest, ShardsOfShellsAndBlocksStaySolid) {
  // The moved gem makes a three of colour 5 along row 0, over a shell and a fetter; the block beside it is hit too.
  Open(StillBoard({{{0, 0}, "5s"}, {{0, 1}, "5f"}, {{1, 2}, "5"}, {{1, 1}, "x"}}));
  BoardDriver::Swap(*driver, BoardDriver::Cell(1, 2), BoardDriver::Cell(0, 2));
  const auto tintOf = [](int row, int col, const std::string& parts) {
    Node& shards = PlayPanel::instance->cellsLayer->ViewOf(BoardDriver::Cell(row, col)).node().Child(parts);
    return shards.IsActive() ? std::optional(shards.ChildAt(0).Get<Sprite>().color) : std::nullopt;
  };
  std::optional<Color> shell, block, ice;
  for (int tick = 0; tick < 60 && !(shell && block && ice); ++tick) {
    driver->Tick(1);
    if (!shell) shell = tintOf(0, 0, "shell_parts");
    if (!block) block = tintOf(1, 1, "block_parts");
    if (!ice) ice = tintOf(0, 1, "ice_parts");
  }
  ASSERT_TRUE(shell && block && ice) << "a layer did not break";
  EXPECT_EQ(shell->r, 4);
  EXPECT_GT(shell->a, 1);
  EXPECT_EQ(block->r, 4);
  EXPECT_EQ(ice->r, 1);
  EXPECT_LE(ice->a, 1);
}

// The winning bonus on a board left without a simple gem to turn into a line gem burns the moves and ends play.
TEST_F(BoardPlayTest, TheWinningBonusWithoutACandidate) {
  // The red three clears the row but for the bomb, whose blast at the end of play clears the rest.
  Open("moves 5\nstars 10 20 30\ngoal gems red 1\ncolors 1 2 3\ngenerators marked\nboard\n1 1 2+ 1");
  BoardDriver::Swap(*driver, BoardDriver::Cell(0, 2), BoardDriver::Cell(0, 3));
  Settle();
  EXPECT_TRUE(BoardDriver::IsDone());
  EXPECT_EQ(BoardDriver::EndsOfPlay(), 1);
  EXPECT_EQ(Level().turnLeftCount, 0);
}

// Five nuts in a row blast every other nut on the board; each cell it touched is free again after.
TEST_F(BoardPlayTest, TheNutBlastLetsGoOfItsCells) {
  Open(
      "moves 20\ncolors 1 2 3 4 5\ngenerators marked\nboard\n"
      "n n 1 n n\n"
      "2 3 n 3 2\n"
      "3 4 2 4 1\n"
      "n 2 3 2 N");
  BoardDriver::Swap(*driver, BoardDriver::Cell(1, 2), BoardDriver::Cell(0, 2));
  Settle();
  EXPECT_FALSE(BoardDriver::Cell(3, 0)->HoldsGem(GemLibrary::ID_NUT_STATE_1)) << "the blast did not reach the nuts";
  for (const CellData* cell : Level().cells.list) {
    EXPECT_EQ(cell->lockCount, 0) << cell->row << ", " << cell->col;
  }
}

// The moving-gems hand shrinks the held gem's main part, a line gem's stripes with it, and letting go brings back the
// sizes at which a gem rests.
TEST_F(BoardPlayTest, TheHandShrinksTheHeldGem) {
  const auto scaleOf = [](int row, int col, const char* part) {
    return PlayPanel::instance->gemsLayer->ViewOf(BoardDriver::Cell(row, col)->gem).node().Child(part).scale.x;
  };
  struct Case {
    int row, col;
    std::vector<std::pair<const char*, float>> held, rest;
  };
  const Case cases[] = {
      {3,
       3,
       {{"gem", 0.3f}, {"polosatic_front", 0.3f}, {"polosatic_back", 0.3f}},
       {{"gem", 0.55f}, {"polosatic_front", 0.5f}, {"polosatic_back", 0.5f}}},
      {5, 5, {{"bomb", 0.3f}}, {{"bomb", 0.55f}}},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.row);
    Open(Board(20, {{{3, 3}, "1-"}, {{5, 5}, "2+"}}));
    BoardDriver::ArmBoost(BoostLibrary::ID_MOVING_GEMS);
    driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(one.row, one.col)));
    driver->Tick(1);
    for (const auto& [part, scale] : one.held) EXPECT_FLOAT_EQ(scaleOf(one.row, one.col, part), scale) << part;
    PlayPanel::instance->ResetActiveBoost();
    for (const auto& [part, scale] : one.rest) EXPECT_FLOAT_EQ(scaleOf(one.row, one.col, part), scale) << part;
  }
}

// Taking a move back puts the board, the score and the moves left back as they stood before it, and the board plays
// on from there; with no move left to take back, an alert says so and the board stays as it is.
TEST_F(BoardPlayTest, TakingAMoveBack) {
  Open(Board(20));
  Settle();
  const Json before = State("/board");
  const int score = Level().score, moves = Level().turnLeftCount;
  SwapBestMove();
  Settle();
  ASSERT_NE(State("/board"), before);
  ASSERT_EQ(Level().turnLeftCount, moves - 1);

  PlayPanel::instance->ProcessBoostCancelTurn();
  Settle();
  EXPECT_EQ(State("/board"), before);
  EXPECT_EQ(Level().score, score);
  EXPECT_EQ(Level().turnLeftCount, moves);
  EXPECT_FALSE(BoardDriver::HasOpenWindow());

  PlayPanel::instance->ProcessBoostCancelTurn();
  ASSERT_TRUE(driver->WaitUntil(BoardDriver::HasOpenWindow, 5));
  EXPECT_EQ(State("/windows"), Json::Parse(R"(["AlertWindowController"])"));
  EXPECT_EQ(State("/board"), before);

  // The board still takes moves, and the move is taken back to where the board stood.
  Do("wait 1\ntap Ok");
  ASSERT_TRUE(driver->WaitUntil([] { return !BoardDriver::HasOpenWindow(); }, 5));
  Settle();
  SwapBestMove();
  Settle();
  ASSERT_EQ(Level().turnLeftCount, moves - 1);
  PlayPanel::instance->ProcessBoostCancelTurn();
  Settle();
  EXPECT_EQ(State("/board"), before);
}
