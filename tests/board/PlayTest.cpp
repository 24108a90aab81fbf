// Moves on a hand-filled board, through real input.

#include "board/PlayPanel.h"
#include "driver/board/BoardDriver.h"
#include "driver/board/BoardStage.h"
#include "driver/board/MoveJudge.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "support/Fixtures.h"

namespace {

// A board of 7 by 7, filled from the seed but for the gems placed.
std::string Board(int moves, std::map<std::pair<int, int>, std::string> placed = {}) {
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
    BoardStage::Open(*driver, BoardDriver::LevelFromText(text), 1);
  }
  LevelData& Level() const { return *PlayPanel::instance->level; }
  int Specials() const {
    int count = 0;
    for (const GemPtr& gem : Level().gems.list) count += !GemLibrary::IsSimpleItem(gem->libItem);
    return count;
  }
  void Settle() { ASSERT_TRUE(driver->WaitUntil(BoardStage::IsSettled, 60)) << "the board does not calm"; }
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
  driver->Drag({5, 5}, middle, 4);               // From outside the grid.
  driver->Drag(middle, middle + Vec2(9, 9), 4);  // Less than 11 units either way.
  driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(3, 3)));
  driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(5, 5)));  // Not a neighbour: the selection moves.
  Settle();
  EXPECT_EQ(State("/board"), before);
}

// The last move ends play, also when it clears the whole board; nothing can be swapped after it.
TEST_F(BoardPlayTest, TheLastMoveEndsPlay) {
  for (const auto& [name, text] :
       {std::pair{"a match", Board(1)}, {"two colour bombs", Board(1, {{{3, 3}, "*"}, {{3, 4}, "*"}})}}) {
    SCOPED_TRACE(name);
    Open(text);
    if (std::string(name) == "a match") {
      SwapBestMove();
    } else {
      BoardDriver::Swap(*driver, BoardDriver::Cell(3, 3), BoardDriver::Cell(3, 4));
    }
    Settle();
    EXPECT_TRUE(BoardStage::IsDone());
    EXPECT_EQ(Level().turnLeftCount, 0);
    const int score = Level().score;
    BoardDriver::Swap(*driver, BoardDriver::Cell(0, 0), BoardDriver::Cell(0, 1));
    driver->Tick(60);
    EXPECT_EQ(Level().score, score);
  }
}

// While the vortex whirls the gems, a swap does nothing, and the vortex spends no move.
TEST_F(BoardPlayTest, TheVortexHoldsTheBoard) {
  Open(Board(20));
  BoardStage::ArmBoost(BoostLibrary::ID_MYSTICAL_VORTEX);
  driver->Tick(10);
  EXPECT_FALSE(PlayPanel::instance->interactionAllowed());
  SwapBestMove();
  Settle();
  EXPECT_EQ(Level().turnLeftCount, 20);
}

// Two quick presses with one wand make one line gem.
TEST_F(BoardPlayTest, OneWandMakesOneLineGem) {
  Open(Board(20));
  const int specials = Specials();
  BoardStage::ArmBoost(BoostLibrary::ID_MAGIC_WAND);
  driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(1, 1)));
  driver->Tap(BoardDriver::PointOf(BoardDriver::Cell(5, 5)));
  Settle();
  EXPECT_EQ(Specials(), specials + 1);
  EXPECT_EQ(Level().turnLeftCount, 20);
}

}  // namespace
