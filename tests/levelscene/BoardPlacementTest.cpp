// Where the level puts its board, on screens of every shape.

#include "board/PlayPanel.h"
#include "driver/board/BoardDriver.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "mechanics/mouse/MouseView.h"
#include "support/Fixtures.h"

namespace {

// A board of plain cells; with `mouseRow`, a mouse starts that row and runs to a cheese beyond its last column.
std::string Board(int rows, int cols, int mouseRow = -1) {
  std::string text =
      mouseRow < 0 ? "moves 20\ncolors 1 2 3 4 5\nboard\n" : "moves 20\ncolors 1 2 3 4 5\ngoal mice\nboard\n";
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      text += row == mouseRow && col == 0 ? "m" : "o";
      text += col + 1 < cols ? " " : "\n";
    }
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

// The cheese that a mouse runs to is a goal the player must see: on a wide board in landscape it stays on the screen,
// however long the screen.
TEST_F(BoardPlacementTest, KeepsAMousesCheeseOnTheScreen) {
  BoardDriver::FinishStarting(*driver);
  for (const auto [rows, cols] : {std::pair{7, 8}, {7, 9}, {9, 9}}) {
    BoardDriver::OpenLevel(*driver, BoardDriver::LevelFromText(Board(rows, cols, 3)), 1);
    for (const auto [width, height] : {std::pair{1280, 720}, {1024, 768}, {1280, 640}}) {
      driver->Resize(width, height);
      driver->Wait(1);
      const std::string shape = fmt::format("{} by {} at {}x{}", rows, cols, width, height);
      const Ref<MouseMechanicsCheese> cheese = Scene::Find<MouseMechanicsCheese>();
      ASSERT_TRUE(cheese) << shape;
      const Node& picture = *cheese->node().FindChild("Cheese");
      const Transform toScreen = NodeToScreen(picture);
      const Vec2 a = Driver::ToWindow(toScreen.Apply(Vec2(-35, 35))),
                 b = Driver::ToWindow(toScreen.Apply(Vec2(35, -35)));
      EXPECT_GE(std::min(a.x, b.x), 0) << shape;
      EXPECT_LE(std::max(a.x, b.x), width) << shape;
      EXPECT_GE(std::min(a.y, b.y), 0) << shape;
      EXPECT_LE(std::max(a.y, b.y), height) << shape;
    }
  }
}

}  // namespace
