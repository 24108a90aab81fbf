// Ravels, pearls and birds fly from the board to their counters in the goals panel.

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "level/catalogs/BoostLibrary.h"
#include "mechanics/MechanicsTest.h"
#include "mechanics/flights/ConditionFlights.h"
#include "mechanics/flights/GoalFlyers.h"

namespace {

std::string RavelBoard(const std::string& goal) {
  return "moves 20\ncolors 1 2 3 4\n" + goal +
         "board\no o o o o\no o o o o\no o o o o\no o r2 o o\no o o o o\no o o o r";
}

std::set<std::pair<int, int>> Pearls(const LevelData& level) {
  std::set<std::pair<int, int>> at;
  for (const CellData* cell : level.cells.list) {
    if (cell->hasPearl) at.emplace(cell->row, cell->col);
  }
  return at;
}

}  // namespace

// Each board has a second ravel, so that the first does not win the level.

// A ravel of two layers takes two hits; the second sends a flyer to its counter half a second later, and its cell
// refills only when the flyer lands.
TEST_F(MechanicsTest, ARavelFliesToItsCounter) {
  Open(RavelBoard("goal ravels\n"));
  // Each sheds at once the needles that it lacks: the one of two its left needle, the one of one its top needle too.
  const auto pose = [&](int row, int col) { return ViewOf(row, col).FindBelow<Animator>()->stateName(); };
  EXPECT_EQ(pose(3, 2), "left");
  EXPECT_EQ(pose(5, 4), "top");
  // The magic cross hits every cell of the ravel's row.
  const auto hit = [&] {
    BoardDriver::ArmBoost(BoostLibrary::ID_MAGIC_CROSS);
    TapCell(3, 0);
  };
  hit();
  Settle();
  EXPECT_TRUE(Cell(3, 2)->ravel);
  EXPECT_EQ(pose(3, 2), "top");
  EXPECT_EQ(Counter("ico_conditions_ravel_60x60"), "0/2");

  hit();
  ASSERT_TRUE(driver->WaitUntil([&] { return !Cell(3, 2)->ravel; }, 5));
  Seconds(0.4f);
  EXPECT_FALSE(Scene::Find<RavelFlyer>());
  Seconds(0.2f);
  ASSERT_TRUE(Scene::Find<RavelFlyer>()) << "no flyer half a second after the hit";
  EXPECT_FALSE(Cell(3, 2)->gem);
  EXPECT_FALSE(Board().interactionAllowed());
  Settle();
  EXPECT_FALSE(Scene::Find<RavelFlyer>());
  EXPECT_TRUE(Cell(3, 2)->gem);
  EXPECT_FALSE(Cell(3, 2)->ravel);
  EXPECT_EQ(Counter("ico_conditions_ravel_60x60"), "1/2");
}

// Turning the screen while the flyer is on its way ends the flight at once; a ravel with no counter to fly to lands at
// once too. Either way the board is free again and the cell refilled.
TEST_F(MechanicsTest, ARavelFlightNeverHoldsTheBoard) {
  for (const bool withGoal : {true, false}) {
    SCOPED_TRACE(withGoal ? "turned mid-flight" : "no counter");
    Open(RavelBoard(withGoal ? "goal ravels\n" : ""));
    for (int hit = 0; hit < 2; ++hit) {
      BoardDriver::ArmBoost(BoostLibrary::ID_MAGIC_CROSS);
      TapCell(3, 0);
      if (hit == 0) Settle();
    }
    if (withGoal) {
      ASSERT_TRUE(driver->WaitUntil([] { return bool(Scene::Find<RavelFlyer>()); }, 5));
      driver->Resize(720, 1280);
      driver->Tick(3);
      EXPECT_FALSE(Scene::Find<RavelFlyer>());
    }
    Settle(5);
    EXPECT_TRUE(Cell(3, 2)->gem);
    EXPECT_EQ(Cell(3, 2)->lockCount, 0);
    if (withGoal) driver->Resize(1280, 720);
  }
}

// The pearls that the level does not place are hidden under free pearl shells by the level's seed, never more than
// the shells can take.
TEST_F(MechanicsTest, PearlsAreHiddenByTheSeed) {
  const std::string board = "board\np$ o p o p\no o o o o\np o p o p\no o o o o";
  Open("moves 20\ncolors 1 2 3 4\ngoal pearls 3\n" + board, 7);
  const auto first = Pearls(Level());
  EXPECT_EQ(first.size(), 3);
  EXPECT_TRUE(first.contains({0, 0}));
  Open("moves 20\ncolors 1 2 3 4\ngoal pearls 3\n" + board, 7);
  EXPECT_EQ(Pearls(Level()), first);
  Open("moves 20\ncolors 1 2 3 4\ngoal pearls 9\n" + board, 7);
  EXPECT_EQ(Pearls(Level()).size(), 6);  // Every shell.
}

// A pearl freed from its shell flies to its counter, or lands at once when there is none, and its cell then refills.
TEST_F(MechanicsTest, APearlFliesToItsCounter) {
  for (const bool withGoal : {true, false}) {
    SCOPED_TRACE(withGoal ? "with its goal" : "no counter");
    Open(std::string("moves 20\ncolors 1 2 3 4\n") + (withGoal ? "goal pearls 2\n" : "") +
         "board\no o o o\no p$ o o\no o o o\no o p$ o");
    BoardDriver::ArmBoost(BoostLibrary::ID_MAGIC_CROSS);
    TapCell(1, 3);
    if (withGoal) {
      ASSERT_TRUE(driver->WaitUntil([] { return bool(Scene::Find<PearlFlyer>()); }, 5));
      EXPECT_FALSE(Board().interactionAllowed());
    }
    Settle(10);
    EXPECT_TRUE(Cell(1, 1)->gem);
    EXPECT_EQ(Cell(1, 1)->lockCount, 0);
    if (withGoal) EXPECT_EQ(Counter("ico_condition_pearl"), "1/2");
  }
}

// Birds blown in one frame each fly from their own cell.
TEST_F(MechanicsTest, BirdsOfOneFrameFlyFromTheirOwnCells) {
  Open("moves 20\ncolors 1 2 3 4\ngoal birds 2\nboard\no o o o o\no o o o o\n1b o o o 2b\no o o o o");
  BoardDriver::ArmBoost(BoostLibrary::ID_MAGIC_CROSS);
  TapCell(2, 2);
  std::vector<Ref<ConditionBird>> birds;
  ASSERT_TRUE(driver->WaitUntil(
      [&] {
        birds = Scene::FindAll<ConditionBird>();
        return birds.size() == 2;
      },
      3));
  driver->Tick(1);
  EXPECT_NE(birds[0]->node().position, birds[1]->node().position);
  // Whichever side its counter lies on, a bird is turned away from upright by the same unsigned angle, clockwise.
  for (const Ref<ConditionBird>& bird : birds) {
    const Vec2 way = Vec2(bird->node().Get<PositionTween>().to) - Vec2(bird->node().position);
    EXPECT_NEAR(bird->node().rotation, -glm::degrees(std::acos(way.y / glm::length(way))), 0.01f);
  }
  Settle();
  EXPECT_EQ(Counter("ico_condition_02"), "2/2");
}
