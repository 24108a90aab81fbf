/*
 * Checks how a board's gems count and hint at moves, and how a shuffle rearranges them, on small
 * boards written as text.
 */
#include "level/LevelTest.h"

using MovesTest = LevelTest;

TEST_F(MovesTest, CountsTheCellsThatTakePartInAMove) {
  // A gem marked f can complete a match but not be swapped: "1f 1f 2 1" counts one, "1 1 2f 1"
  // none.
  const std::pair<const char*, int> kCases[] = {
      {"1 1 2 1", 1},       {"1 2 1 1", 1},         {"1 / 1 / 2 / 1", 1}, {"1 / 2 / 1 / 1", 1},
      {"1 2 1 / 3 1 4", 1}, {"1 3 / 2 1 / 1 4", 1}, {"1 1 2 / 3 4 1", 1}, {"1f 1f 2 1", 1},
      {"1 1 2f 1", 0},      {"1 1 2 1f", 0},        {"1 1 . 1", 0},       {"1 1 x 1", 0},
      {"n n 2 n", 1},       {"n n 2 N", 0},         {"* * 2 *", 2},       {"* 1", 0},
      {"1- 2|", 2},         {"1+ 2|", 2},           {"1- 2|f", 0},        {"* 1q", 0},
  };
  for (const auto& [board, count] : kCases) {
    Load(std::string("board ") + board);
    EXPECT_EQ(level->gems.GetMoveCount(level->cells.rowCount, level->cells.colCount, level->cells.matrix), count)
        << board;
  }
}

TEST_F(MovesTest, TheHintShowsTheGemsOfTheMove) {
  Load("board 1 1 2 1");
  // Order matters: the gem from column 3, which swaps into the gap, comes between the two that
  // stay.
  EXPECT_THAT(level->gems.GetRandomTurnVariant(),
              testing::ElementsAre(Cell(0, 0)->gem, Cell(0, 3)->gem, Cell(0, 1)->gem));
  Load("board 1 2 3 / 4 5- 6| / 1 2 3");
  EXPECT_THAT(level->gems.GetRandomTurnVariant(), testing::UnorderedElementsAre(Cell(1, 1)->gem, Cell(1, 2)->gem));
  Load("board 1 2");
  EXPECT_THAT(level->gems.GetRandomTurnVariant(), testing::IsEmpty());
}

TEST_F(MovesTest, AShuffleLeavesFettersRunesAndCreaturesAlone) {
  Load("goal runes tree 1\n board 1 2 3 1 / 1f T 4 2 / 3 2 1 3");
  Cell(1, 2)->isMechanicsBody = true;
  // Holds pointers, so even a swap between gems of equal colour would show.
  const GemList kept = {Cell(1, 0)->gem, Cell(1, 1)->gem, Cell(1, 2)->gem};
  const std::string before = Colors();
  bool hadMove = false;
  level->gems.StuporShuffle([&](bool found) { hadMove = found; });
  EXPECT_TRUE(hadMove);
  // The default seed is fixed, so this outcome does not vary between runs.
  EXPECT_NE(Colors(), before);
  EXPECT_THAT(kept, testing::ElementsAre(Cell(1, 0)->gem, Cell(1, 1)->gem, Cell(1, 2)->gem));
}

TEST_F(MovesTest, AShuffleWithNothingToSwapEnds) {
  const std::pair<const char*, bool> kCases[] = {
      {"1 1 / 1 1", false}, {"1f 2f", false}, {"1 2f", false}, {"* *", true}};
  for (const auto& [board, hasMove] : kCases) {
    // Starts empty, since a plain false could not tell a "no move" answer from a callback that
    // never ran.
    std::optional<bool> answer;
    Load(std::string("board ") + board).gems.StuporShuffle([&](bool found) { answer = found; });
    EXPECT_EQ(answer, hasMove) << board;
    // Nothing is expected of this call but that it returns.
    level->gems.StupporShuffle();
  }
}
