// The mouse, the ivy and the pets on boards of their own, played through real input.

#include "app/scenes/SceneManager.h"
#include "engine/motion/Tween.h"
#include "engine/sprites/SpriteAnimator.h"
#include "level/catalogs/BoostLibrary.h"
#include "mechanics/MechanicsTest.h"
#include "mechanics/mouse/MouseMechanics.h"
#include "mechanics/mouse/MouseView.h"
#include "mechanics/pets/BadGoodMechanics.h"

namespace {

// Five columns, with a mouse at the start of row 2. Swapping (2,2) with the horizontal line gem at (2,3) makes a
// column of three ones and fires the line gem along the mouse's row.
std::string MouseBoard(const std::string& rowTwo, int moves) {
  return fmt::format(
      "moves {}\nstars 10 20 30\ncolors 1 2 3 4\ngoal mice\nboard\n"
      "o o 1 o o\no o 1 o o\n{}\no o 3 o o\no o 4 o o\no o 3 o o",
      moves, rowTwo);
}

}  // namespace

// The mouse runs over its emptied row to the cheese beyond it, leaves half a second after arriving, and the last move
// that brings it home wins the level.
TEST_F(MechanicsTest, TheMouseRunsHomeOnTheLastMove) {
  Open(MouseBoard("m 2 2 1- 4", 1));
  const Ref<MouseMechanicsCheese> cheese = Scene::Find<MouseMechanicsCheese>();
  ASSERT_TRUE(cheese);
  EXPECT_EQ(Vec2(cheese->node().position), Vec2(350, -140));
  EXPECT_EQ(Counter("mouse (1)"), "0/1");
  // The mouse is not a gem to the player: it has no gem's picture and cannot be swapped.
  EXPECT_FALSE(Board().gemsLayer->FindView(Cell(2, 0)->gem));
  Swap(2, 0, 1, 0);
  Seconds(1);
  EXPECT_EQ(Level().turnLeftCount, 1);
  EXPECT_EQ(Board().mouseMechanicsList.front()->mouseCell, Cell(2, 0));

  Swap(2, 2, 2, 3);
  // While the mouse runs and until it has been counted, the board holds: the end of the refill may not judge play.
  bool heldUntilCounted = true, arrived = false;
  int tick = 0, tookCheeseAt = -1;
  for (; tick < 60 * 20 && Board().mouseMechanicsList.size() == 1; ++tick) {
    driver->Tick(1);
    const auto& mice = Board().mouseMechanicsList;
    if (!mice.empty() && mice.front()->mouseCell == Cell(2, 4)) arrived = true;
    if (arrived && !mice.empty() && Board().interactionAllowed()) heldUntilCounted = false;
    const Ref<Node> takes = Scene::Find("TakeCheese");
    if (tookCheeseAt < 0 && takes && takes->FindAbove<MouseView>()) tookCheeseAt = tick;
  }
  EXPECT_TRUE(arrived);
  EXPECT_TRUE(heldUntilCounted);
  EXPECT_NEAR(tick - tookCheeseAt, 30, 2) << "the mouse does not leave half a second after it reaches the cheese";
  EXPECT_TRUE(Board().mouseMechanicsList.empty());
  Settle();
  EXPECT_EQ(Counter("mouse (1)"), "1/1");
  EXPECT_FALSE(Scene::Find<MouseMechanicsCheese>());
  for (int col = 0; col < 5; ++col) {
    EXPECT_TRUE(Cell(2, col)->gem) << "column " << col << " was not refilled";
    EXPECT_FALSE(Cell(2, col)->isUntouchable);
    EXPECT_EQ(Cell(2, col)->lockCount, 0);
  }
  ASSERT_TRUE(driver->WaitUntil(BoardDriver::HasOpenWindow, 20));
  EXPECT_EQ(State("/windows/0"), Json("LevelWinWindowController"));
}

// Two mice in one row: the one behind never reserves the cell of the one ahead, though it has no gem, and both get
// home with the board free again.
TEST_F(MechanicsTest, TwoMiceInARowBothGetHome) {
  Open(
      fmt::format("moves 5\ncolors 1 2 3 4\ngoal mice\nboard\n"
                  "o o 1 o o\no o 1 o o\nm 1- 2 m 4\no o 3 o o\no o 4 o o\no o 3 o o"));
  EXPECT_EQ(Counter("mouse (1)"), "0/2");
  Swap(2, 1, 2, 2);
  Settle();
  ASSERT_EQ(Board().mouseMechanicsList.size(), 1) << "the mouse ahead did not get home";
  // The one behind has run up to the cell that the other held when the line struck; that cell's refill is no hit.
  EXPECT_EQ(Board().mouseMechanicsList.front()->mouseCell, Cell(2, 2));
  // The magic cross clears the row again.
  BoardDriver::ArmBoost(BoostLibrary::ID_MAGIC_CROSS);
  TapCell(2, 4);
  Settle();
  EXPECT_TRUE(Board().mouseMechanicsList.empty());
  EXPECT_EQ(Level().mouseMechanicsConditionData.CollectedCount(), 2);
  EXPECT_TRUE(BoardDriver::IsDone()) << "the level is not won";
  for (const CellData* cell : Level().cells.list) EXPECT_EQ(cell->lockCount, 0) << cell->row << "," << cell->col;
}

// A mouse that has moved on stands on a cell without a gem; the one behind stops short of it rather than reserving it,
// which would leave both waiting on each other with the board held for good.
TEST_F(MechanicsTest, AMouseStopsShortOfAnotherThatHasMoved) {
  Open("moves 9\ncolors 1 2 3 4\ngoal mice\nboard\no o o o o o\no o o o o o\nm 1 2 m 3 x3");
  const auto cross = [&](int col) {
    BoardDriver::ArmBoost(BoostLibrary::ID_MAGIC_CROSS);
    TapCell(2, col);
    Settle();
  };
  cross(2);  // The mouse ahead runs up to the block; its start cell refills.
  const auto& mice = Board().mouseMechanicsList;
  ASSERT_EQ(mice.size(), 2);
  const Ref<MouseMechanics> behind = mice[0];
  ASSERT_EQ(mice[1]->mouseCell, Cell(2, 4));
  cross(1);  // The row is clear up to the mouse ahead, whose cell has no gem; this hit also frees its way home.
  ASSERT_EQ(mice.size(), 1);
  EXPECT_EQ(behind->mouseCell, Cell(2, 3));
  cross(1);
  EXPECT_TRUE(mice.empty());
  EXPECT_EQ(Level().mouseMechanicsConditionData.CollectedCount(), 2);
}

// A match below the mouse's row drains it, and its cells refill; that is no hit in the row, and the mouse stays.
TEST_F(MechanicsTest, AMatchInAnotherRowLeavesTheMouse) {
  Open(
      "moves 5\ncolors 1 2 3 4\ngoal mice\nboard\n"
      "o o o o o\no o o o o\nm 3 4 2 4\n2 1 1 4 3\n3 2 4 1 2\no o o o o");
  Swap(3, 3, 4, 3);
  Settle();
  EXPECT_EQ(Level().turnLeftCount, 4) << "the swap was not taken";
  ASSERT_EQ(Board().mouseMechanicsList.size(), 1);
  EXPECT_EQ(Board().mouseMechanicsList.front()->mouseCell, Cell(2, 0));
  for (const CellData* cell : Level().cells.list) EXPECT_EQ(cell->lockCount, cell == Cell(2, 0) ? 1 : 0);
}

// From the moment the board is up, the ivy refuses input for the two and a half seconds until its legs are out.
TEST_F(MechanicsTest, TheIvyHoldsTheBoardWhileItGrows) {
  BoardDriver::FinishStarting(*driver);
  SceneManager::instance->ShowLevel(BoardDriver::LevelFromText(
      "moves 20\ncolors 1 2 3 4\ngoal ivy\nboard\n"
      "o o o o o o o\no o o o o o o\no o o o o o o\no o o I o o o\no o o o o o o\no o o o o o o\no o o o o o o"));
  ASSERT_TRUE(driver->WaitUntil(PlayPanel::IsAvailable, 10));
  int ticks = 0;
  for (; !BoardDriver::TakesInput() && ticks < 60 * 10; ++ticks) driver->Tick(1);
  EXPECT_NEAR(ticks, 150, 2);
  EXPECT_TRUE(ViewOf(2, 2).Child("ivyLeg").IsActive());
}

// The ivy holds the board until its legs are out, on the eight cells around its body; a hit on a leg breaks it and
// keeps the gem, and the eighth frees the body's cells, which refill. A shuffle after leaves one gem on each cell.
TEST_F(MechanicsTest, TheIvyLetsGoWithItsLastLeg) {
  Open(
      "moves 20\ncolors 1 2 3 4\ngoal ivy\nboard\n"
      "o o o o o o o\no o o o o o o\no o o o o o o\no o o I o o o\no o o o o o o\no o o o o o o\no o o o o o o");
  // Opening returns once the board takes input, which the ivy allows only with all its legs out.
  const std::pair<int, int> legs[] = {{2, 2}, {2, 4}, {3, 2}, {3, 4}, {4, 2}, {4, 4}, {5, 2}, {5, 4}};
  for (const auto& [row, col] : legs) {
    EXPECT_TRUE(Cell(row, col)->isUntouchable && Cell(row, col)->hasFetter) << row << "," << col;
    EXPECT_TRUE(ViewOf(row, col).Child("ivyLeg").IsActive()) << row << "," << col;
  }
  for (const auto& [row, col] : {std::pair(2, 3), std::pair(5, 3)}) EXPECT_FALSE(Cell(row, col)->isUntouchable);
  EXPECT_FALSE(Cell(3, 3)->gem || Cell(4, 3)->gem);
  EXPECT_TRUE(ViewOf(3, 3).Child("ivyBody").IsActive());
  EXPECT_EQ(Counter("telce"), "0/1");

  for (std::size_t leg = 0; leg < std::size(legs); ++leg) {
    const auto& [row, col] = legs[leg];
    SCOPED_TRACE(fmt::format("leg {},{}", row, col));
    const GemPtr held = Cell(row, col)->gem;
    BoardDriver::ArmBoost(BoostLibrary::ID_GHOST_FIRE);
    TapCell(row, col);
    Settle();
    EXPECT_FALSE(Cell(row, col)->isUntouchable);
    EXPECT_FALSE(ViewOf(row, col).Child("ivyLeg").IsActive());
    if (leg == 0) EXPECT_EQ(Cell(row, col)->gem, held) << "the leg's gem was hit too";
  }
  EXPECT_EQ(Level().ivyMechanicsConditionData.CollectedCount(), 1);
  EXPECT_EQ(Counter("telce"), "1/1");
  for (const auto& [row, col] : {std::pair(3, 3), std::pair(4, 3)}) {
    EXPECT_TRUE(Cell(row, col)->gem) << row << "," << col;
    EXPECT_TRUE(Cell(row, col)->enabled);
    EXPECT_FALSE(ViewOf(row, col).Child("ivyBody").IsActive());
  }

  BoardDriver::ArmBoost(BoostLibrary::ID_MYSTICAL_VORTEX);
  Settle();
  std::set<const GemView*> shown;
  for (const CellData* cell : Level().cells.list) {
    ASSERT_TRUE(cell->gem) << cell->row << "," << cell->col;
    const Ref<GemView> view = Board().gemsLayer->FindView(cell->gem);
    ASSERT_TRUE(view) << cell->row << "," << cell->col;
    EXPECT_TRUE(view->node().IsActiveInHierarchy() && view->node().Child("gem").IsActive());
    shown.insert(view.get());
  }
  EXPECT_EQ(shown.size(), Board().gemsLayer->node().FindAllBelow<GemView>().size());
  EXPECT_EQ(Level().gems.list.size(), Level().cells.list.size());
}

// The good pet grows a phase when its goal of nine passes 2, 4, 6 and 8: two clips in a row each time. The counter
// goes on past the goal.
// A creature's counter tells its listeners on the next frame, once per catch, with the count as it is by then.
TEST_F(MechanicsTest, ACreatureGoalIsToldOfEachCatchOnTheNextFrame) {
  Open("moves 20\ncolors 1 2 3 4\nboard\no o o o\no o o o\no o o o\no o o o");
  MechanicsConditionData& ivy = Level().ivyMechanicsConditionData;
  std::vector<int> told;
  ivy.onCollectedCountChange.Add(Forever(), [&](int count) { told.push_back(count); });
  ivy.IncreaseCollectedCount();
  ivy.IncreaseCollectedCount();
  EXPECT_THAT(told, testing::IsEmpty());
  for (int tick = 0; tick < 5; ++tick) driver->Tick(1);
  EXPECT_THAT(told, testing::ElementsAre(2, 2));
}

TEST_F(MechanicsTest, TheGoodPetGrowsWithItsGoal) {
  Open(
      "moves 20\ncolors 1 2 3 4\ngoal spheres 9\nrefill spheres 0.3 max 12\nboard\n"
      "G o o o o o\no o o o o o\no o o o o o\no o o o o o\no o o o o o\no o o o o o");
  ASSERT_TRUE(Board().goodMechanics);
  SpriteAnimator& clips = *Board().goodMechanics->node().FindBelow<SpriteAnimator>();
  const auto playing = [&] {
    for (int clip = 1; clip <= 9; ++clip) {
      if (clips.IsPlaying(fmt::format("good{}", clip))) return clip;
    }
    return 0;
  };
  // The clips seen from the next frame on, each once.
  const auto eat = [&] {
    Level().goodMechanicsConditionData.IncreaseCollectedCount();
    std::vector<int> seen;
    for (int tick = 0; tick < 60 * 6; ++tick) {
      driver->Tick(1);
      if (const int clip = playing(); clip && (seen.empty() || seen.back() != clip)) seen.push_back(clip);
    }
    return seen;
  };
  EXPECT_THAT(eat(), testing::ElementsAre(1));
  EXPECT_THAT(eat(), testing::ElementsAre(1));
  EXPECT_THAT(eat(), testing::ElementsAre(2, 3));
  EXPECT_THAT(eat(), testing::ElementsAre(3));
  EXPECT_THAT(eat(), testing::ElementsAre(4, 5));
  eat();
  EXPECT_THAT(eat(), testing::ElementsAre(6, 7));
  eat();
  EXPECT_THAT(eat(), testing::ElementsAre(8, 9));
  EXPECT_THAT(eat(), testing::ElementsAre(9));
  EXPECT_EQ(Counter("ico_condition_49"), "10/9");
}

// An ivy or a pet whose shape does not fit on the board is left out with a logged error, and asks for nothing.
TEST_F(MechanicsTest, ACreatureThatDoesNotFitIsLeftOut) {
  Tolerate("reaches off the board");
  Open(
      "moves 20\ncolors 1 2 3 4\nboard\n"
      "o o o o o I\no o o o o o\no o o o o o\no o o G o o\no o o o . o\no o o o o o");
  EXPECT_TRUE(Board().ivyMechanicsList.empty());
  EXPECT_FALSE(Board().goodMechanics);
  EXPECT_EQ(Level().ivyMechanicsConditionData.GoalCount(), 0);
  EXPECT_TRUE(Cell(1, 5)->enabled && !Cell(1, 5)->isUntouchable);
  EXPECT_TRUE(Cell(3, 4)->enabled && !Cell(3, 4)->isMechanicsBody);
  EXPECT_EQ(State("/errors").size(), 2);
}

// Food eaten on a board with no pet of its kind still counts for its goal, with nothing to fly to.
TEST_F(MechanicsTest, FoodWithoutAPetStillCounts) {
  Open("moves 20\ncolors 1 2 3 4\nboard\no o o o o\no o o o o\nw o o o k\no o o o o\no o o o o");
  BoardDriver::ArmBoost(BoostLibrary::ID_MAGIC_CROSS);
  TapCell(2, 2);
  Settle();
  EXPECT_EQ(Level().goodMechanicsConditionData.CollectedCount(), 1);
  EXPECT_EQ(Level().badMechanicsConditionData.CollectedCount(), 1);
  EXPECT_FALSE(Board().goodMechanics || Board().badMechanics);
}
