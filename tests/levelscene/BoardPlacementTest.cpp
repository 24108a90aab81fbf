// Where the level puts its board, on screens of every shape.

#include "board/PlayPanel.h"
#include "driver/board/BoardDriver.h"
#include "support/Fixtures.h"

namespace {

std::string Board(int rows, int cols) {
  std::string text = "moves 20\ncolors 1 2 3 4 5\nboard\n";
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) text += col + 1 < cols ? "o " : "o\n";
  }
  return text;
}

class BoardPlacementTest : public GameTest {};

// The largest boards show whole, rim and all, whichever way up and however long the screen; the usual ones keep
// the size that the level's view gives them.
TEST_F(BoardPlacementTest, ShowsTheWholeBoardWithItsRim) {
  constexpr float kRim = 14;  // What the rim's art stands out beyond the outer cells, in the board's units.
  BoardDriver::FinishStarting(*driver);
  for (const auto [rows, cols] : {std::pair{7, 7}, {8, 9}, {9, 9}, {9, 7}}) {
    BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText(Board(rows, cols)), 1);
    for (const auto [width, height] : {std::pair{1280, 720}, {720, 1280}, {1024, 768}, {1280, 640}, {640, 1280}}) {
      driver->Resize(width, height);
      driver->Wait(1);
      const std::string shape = fmt::format("{} by {} at {}x{}", rows, cols, width, height);
      const Vec2 first = BoardDriver::PointOf(BoardDriver::Cell(0, 0), Vec2(-35 - kRim, 35 + kRim));
      const Vec2 last = BoardDriver::PointOf(BoardDriver::Cell(rows - 1, cols - 1), Vec2(35 + kRim, -35 - kRim));
      const float left = std::min(first.x, last.x), right = std::max(first.x, last.x);
      const float top = std::min(first.y, last.y), bottom = std::max(first.y, last.y);
      EXPECT_GE(left, 0) << shape;
      EXPECT_LE(right, width) << shape;
      EXPECT_GE(top, 0) << shape;
      EXPECT_LE(bottom, height) << shape;
      if (rows == 7 && cols == 7) {  // A usual board is not shrunk: a cell stays as wide as the fixed view makes it.
        const float viewWidth = width > height ? 1100.f : 650.f;
        EXPECT_NEAR((right - left) / (7 * 70 + 2 * kRim), width / viewWidth, 0.01f) << shape;
      }
    }
  }
}

}  // namespace
