// Tornados and the chameleon's colour sweep.

#include "driver/board/MoveJudge.h"
#include "engine/sprites/Sprite.h"
#include "mechanics/MechanicsTest.h"
#include "mechanics/chameleon/ColorRunner.h"

namespace {

std::string TornadoLabel(const Node& view) {
  const Ref<Label> label = view.FindBelow<Label>();
  return label && label->node().IsActiveInHierarchy() ? label->text() : "";
}

}  // namespace

// The label counts the moves down to the first turn and then to each next one; the tornado turns after moves 2, 5, ...
// Its ring stands apart, in rows and columns of its own and out of a double bomb's reach, so that nothing the moves
// do can reach it: only a turn changes it. The ring's corners and sides are of two colours that no colour bomb seeks,
// which a turn swaps and which never make a line.
TEST_F(MechanicsTest, TheTornadoCountsItsMoves) {
  std::string text = "moves 10\ncolors 1 2 3 4\ntornado-delay 2\ntornado-period 3\nboard\n";
  const char* const ring[] = {"5 6 5", "6 @ 6", "5 6 5"};
  for (int row = 0; row < 10; ++row) {
    text += row < 3 ? ring[row] : ". . .";
    text += row < 3 ? " . . . . . . .\n" : " . . o o o o o\n";
  }
  Open(text);
  const Node& tornado = ViewOf(1, 1);
  const auto colorsOfRing = [&] {
    std::string colors;
    for (const CellData* cell : Cell(1, 1)->GetNeighborsList(false)) {
      colors += cell->gem ? std::to_string(cell->gem->colorId()) : "_";
    }
    return colors;
  };
  EXPECT_EQ(TornadoLabel(tornado), "2");
  const char* const afterEachMove[] = {"1", "3", "2", "", "3"};
  const char* const ringAfterEachMove[] = {"65656565", "56565656", "56565656", "56565656", "65656565"};
  for (int move = 0; move < 5; ++move) {
    SCOPED_TRACE(fmt::format("move {}", move + 1));
    const std::vector<Move> moves = MoveJudge(Board()).RankMoves();
    ASSERT_FALSE(moves.empty());
    BoardDriver::Swap(*driver, moves.front().from, moves.front().to);
    driver->Tick(10);
    Settle();
    EXPECT_EQ(TornadoLabel(tornado), afterEachMove[move]);
    EXPECT_EQ(colorsOfRing(), ringAfterEachMove[move]);
  }
}

// With no delay the tornado turns before the first move. A fettered neighbour keeps its gem and is jumped over, and
// fog travels round like a gem. The board is filled by hand, with one move in its top row so that it is not shuffled.
TEST_F(MechanicsTest, TheTornadoTurnsItsRingClockwise) {
  Open(
      "moves 5\ncolors 1 2 3 4 5 6\ntornado-delay 0\ngenerators marked\nboard\n"
      "1 1 2 1 5\n"
      "6 3 4 5f 1\n"
      "2 ~ @ 6 3\n"
      "4 5 2 1 6\n"
      "5 3 4 5 1");
  const auto colorAt = [&](int row, int col) { return Cell(row, col)->gem ? Cell(row, col)->gem->colorId() : 0; };
  EXPECT_EQ(colorAt(1, 2), 3) << "the top-left gem went to the top";
  EXPECT_EQ(colorAt(2, 3), 4) << "the top gem went to the right, over the fettered corner";
  EXPECT_EQ(colorAt(1, 3), 5) << "the fettered gem moved";
  EXPECT_EQ(colorAt(3, 3), 6);
  EXPECT_EQ(colorAt(3, 2), 1);
  EXPECT_EQ(colorAt(3, 1), 2);
  EXPECT_EQ(colorAt(2, 1), 5);
  EXPECT_TRUE(Cell(1, 1)->hasFog && !Cell(1, 1)->gem) << "the fog did not move on";
  EXPECT_FALSE(Cell(2, 1)->hasFog);
  for (const CellData* cell : Level().cells.list) {
    EXPECT_EQ(cell->lockCount, 0);
    if (!cell->gem) continue;
    const Ref<GemView> view = Board().gemsLayer->FindView(cell->gem);
    ASSERT_TRUE(view);
    EXPECT_EQ(Vec2(view->node().position), Vec2(BoardSpace::At(cell))) << cell->row << "," << cell->col;
  }
}

// A ring with a single gem to move takes it onto the circle and back into its own cell, and the turn ends.
TEST_F(MechanicsTest, ATornadoWithOneGemToMoveFinishes) {
  Open(
      "moves 5\ncolors 1 2 3 4\ntornado-delay 0\nboard\n"
      "o o o o o\no o o o o\nx x x o o\nx @ x o o\nx 1 x o o\no o o o o");
  EXPECT_TRUE(Board().interactionAllowed());
  ASSERT_TRUE(Cell(4, 1)->gem);
  EXPECT_EQ(Cell(4, 1)->gem->colorId(), 1);
  EXPECT_EQ(Vec2(Board().gemsLayer->ViewOf(Cell(4, 1)->gem).node().position), Vec2(BoardSpace::At(Cell(4, 1))));
}

// Several chameleons recolour their gems after a move and the board takes input again once their sweeps are over.
TEST_F(MechanicsTest, ChameleonsRecolourAndLetGo) {
  Open(
      "moves 5\ncolors 1 2 3 4 5 6\nboard\n"
      "o o o o o o\no ? o o ? o\no o o o o o\no o o o o o\no ? o o o o\no o o o o o");
  const std::pair<int, int> chameleons[] = {{1, 1}, {1, 4}, {4, 1}};
  std::map<std::pair<int, int>, GemPtr> before;
  for (const auto& [row, col] : chameleons) before[{row, col}] = Cell(row, col)->gem;
  std::map<std::pair<int, int>, int> colors;
  for (const auto& [row, col] : chameleons) colors[{row, col}] = Cell(row, col)->gem->colorId();
  const std::vector<Move> moves = MoveJudge(Board()).RankMoves();
  const auto away = std::ranges::find_if(moves, [](const Move& each) {
    return each.from->row >= 3 && each.to->row >= 3 && each.from->col >= 3 && each.to->col >= 3;
  });
  ASSERT_NE(away, moves.end());
  BoardDriver::Swap(*driver, away->from, away->to);
  Settle();
  EXPECT_TRUE(Board().interactionAllowed());
  for (const auto& [row, col] : chameleons) {
    if (Cell(row, col)->gem != before[{row, col}]) continue;  // A cascade took it.
    EXPECT_NE(Cell(row, col)->gem->colorId(), (colors[{row, col}])) << row << "," << col;
  }
}

// Collecting the runners again, as an undo does, leaves the board one release per sweep: a lock of another's stays.
TEST_F(MechanicsTest, ReloadedChameleonsReleaseTheBoardOnce) {
  Open("moves 5\ncolors 1 2 3 4 5 6\nboard\no o o o\no ? o o\no o ? o\no o o o");
  Board().LoadColorRunnersForChameleons();
  Board().LoadColorRunnersForChameleons();
  Board().AddInteractionLock("test");
  Board().DoChameleonAction();
  Seconds(2);
  EXPECT_FALSE(Board().interactionAllowed()) << "the sweep released a lock that it did not take";
  Board().RemoveInteractionLock("test");
  Settle();
}

class ColorRunnerTest : public EngineTest {
protected:
  ColorRunner& Make(bool active = true) {
    Node& node = Build(
        R"(<node><ColorRunner sprite="Skin" startColor="#ff5a5a"/><node name="Skin"><Sprite color="#7fe060"/></node></node>)");
    node.SetActive(active);
    auto& runner = node.Get<ColorRunner>();
    runner.AddFinishCallback([this] { ++finishes; });
    return runner;
  }
  static Sprite& Skin(Node& node) { return node.Child("Skin").Get<Sprite>(); }
  int finishes = 0;
};

// A sweep ends once, in the colour that the skin had; a runner that cannot sweep still answers, on the next frame; one
// switched off while idle says nothing, and one switched off mid-sweep ends it.
TEST_F(ColorRunnerTest, EverySweepEndsOnce) {
  ColorRunner& runner = Make();
  Tick();
  const Color own = Skin(runner.node()).color;
  runner.Run();
  Tick(10);
  EXPECT_NE(Skin(runner.node()).color, own);
  runner.Run();  // Takes over: the first sweep never ends.
  Tick(60);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Skin(runner.node()).color, own);

  runner.node().SetActive(false);
  EXPECT_EQ(finishes, 1);
  runner.node().SetActive(true);
  runner.Run();
  Tick(5);
  runner.node().SetActive(false);
  EXPECT_EQ(finishes, 2);
  EXPECT_EQ(Skin(runner.node()).color, own);

  runner.Run();
  EXPECT_EQ(finishes, 2);
  Tick(2);
  EXPECT_EQ(finishes, 3);
}
