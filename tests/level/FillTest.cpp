/*
 * Loads small levels from text, mostly under fixed seeds, and checks the gems that the fill puts
 * on them. Loading leaves the board in level, Colors() prints it row by row with a dot for a cell
 * without a gem, and Cell(row, column) reaches into it. Some tests change the parsed record before
 * loading it.
 */
#include "app/util/Random.h"
#include "level/LevelTest.h"

using FillTest = LevelTest;

// Saved seeds and measured balance depend on every draw. These boards were worked out apart from the game's code.
TEST_F(FillTest, ASeedGivesOneBoardAndOneShuffle) {
  Controls::instance->runeAppearTurnsMaxInterval = 4;
  Controls::instance->birdAppearTurnsMaxInterval = 3;
  Load(R"(moves 20
          goal runes tree 1 moon 1
          goal birds 3
          goal timer-bombs 2
          refill timer-bombs 5
          board o o o o o
                o b o ! o
                o o . o o
                ! o o b o)",
       7);
  EXPECT_EQ(Colors(), "04131/21214/42.42/34431");
  // The fill has put a due rune into a plain cell; it has no colour and prints as 0.
  EXPECT_EQ(Cell(0, 0)->gem->kindId(), 10);
  EXPECT_EQ(level->gems.birdCount, 2);
  EXPECT_EQ(level->TimerBombs().size(), 2u);

  level->gems.StuporShuffle(nullptr);
  EXPECT_EQ(Colors(), "03112/43241/44.44/21132");
  // The next draw pins down how many draws the fill and the shuffle took: one more or one less
  // would shift it.
  EXPECT_EQ(Quorvel::Random::Range(0, 1000000), 528949);
  for (const GemPtr& gem : level->gems.list) EXPECT_EQ(gem->cell->gem, gem);
}

// Worked out apart from the game's code as well: the colours placed by hand stay and are heeded in reading order.
TEST_F(FillTest, TheSecondColouringHeedsTheGemsPlacedByHand) {
  const std::pair<int, const char*> kSeeds[] = {{2, "153415/242324/134132/443152/133415/541223"},
                                                {99, "124341/312432/122132/445211/234225/121522"}};
  for (const auto& [seed, colors] : kSeeds) {
    Load("colors 1 2 3 4 5\n board 1 o o o o o / o o 2 o o o / o o o o 3 o / o 4- o o o o / o o o o o 5+ / o o 1 o o o",
         seed);
    EXPECT_EQ(Colors(), colors) << seed;
  }
  EXPECT_TRUE(Cell(3, 1)->HoldsGem(GemLibrary::ID_LINE) && Cell(4, 5)->HoldsGem(GemLibrary::ID_BOMB));
}

TEST_F(FillTest, NoLineStandsAndCoveredCellsStayEmpty) {
  for (int seed = 1; seed <= 50; ++seed) {
    // The two 1s placed by hand force the third gem to be 2 or 3, and only the first cell of the
    // third row can hold a gem.
    Load("colors 1 2 3\n board 1 1 o o o / o o o o o / o x ~ @ r / o o o o o / o o o o o", seed);
    ASSERT_EQ(GemListData::FindTripleMatchCenterGem(5, 5, level->cells.matrix), nullptr) << Colors();
    ASSERT_THAT(Colors(), testing::MatchesRegex(R"(11[23]../...../[1-3]\.\.\.\./.*)"));
  }
}

TEST_F(FillTest, PlacesEveryKindOfStartGem) {
  Load("fuse 9\n goal birds blue 1\n goal runes sun 1\n board 1| 2+ 3b 4! / U n * 2%");
  EXPECT_TRUE(Cell(0, 0)->gem->isVertical);
  EXPECT_EQ(Cell(0, 1)->gem->blowRadius, 1);
  EXPECT_EQ(Cell(0, 3)->gem->turnsTillExplosion, 9);
  EXPECT_TRUE(level->hasTimerBombs());
  EXPECT_TRUE(Cell(1, 3)->gem->bubbleForStart && Cell(1, 3)->HoldsGem(GemLibrary::ID_SIMPLE));
  // The bird and the rune on the board already cover their goals, so none is left to generate, yet
  // neither goal is met before they are collected.
  EXPECT_FALSE(level->hasBirdForGeneration() || level->hasRunesForGeneration());
  EXPECT_FALSE(level->TestGuideGoalDone() || level->TestColorBirdGoalDone());

  const GemPtr nut = Cell(1, 1)->gem;
  // A nut does not turn into the bomb asked for: the first transform takes it to its second state,
  // the next leaves kind 0 and colour 0.
  for (const auto& [kind, color] : {std::pair(GemLibrary::ID_NUT_STATE_2, 1002), std::pair(0, 0)}) {
    level->gems.TransformGem(nut, GemLibrary::instance->bombItem(), false);
    EXPECT_EQ(std::pair(nut->kindId(), nut->colorId()), std::pair(kind, color));
  }
}

TEST_F(FillTest, WhatCannotBePlacedBecomesASimpleGem) {
  LevelLibItem record = LevelText("colors 1 2 3\n goal birds 2\n board 1b T 1 / b b b").record;
  record.customFillColors[2].gem = 99;
  Load(record);
  EXPECT_EQ(level->gems.birdCount, 2);
  // Two birds beyond the goal of 2, the rune that no goal asks for and the unknown kind 99 make
  // the four simple gems.
  EXPECT_EQ(std::ranges::count(level->gems.list, GemLibrary::ID_SIMPLE, &GemData::kindId), 4);
}

TEST_F(FillTest, BadCellRecordsAreSkipped) {
  LevelLibItem record = LevelText("colors 1 2 3\n board s o").record;
  // The record gets a second entry for one cell, an entry for a row beyond the board and an
  // unknown element. The shell must still count once.
  record.cells.push_back(record.cells[0]);
  record.cells.emplace_back().row = 5;
  record.cells[1].elements = {99};
  Load(record);
  EXPECT_EQ(level->cells.TotalShell(), 1);
  EXPECT_TRUE(Cell(0, 1)->enabled && Cell(0, 1)->elements.empty());
}

TEST_F(FillTest, TheFourthUsualLevelGetsItsCombo) {
  const std::string board = "\n board o o o o / o o o o / o o o o / o o o o / o o o o";
  Load("level 4" + board);
  EXPECT_TRUE(Cell(4, 2)->HoldsGem(GemLibrary::ID_BOMB));
  EXPECT_TRUE(Cell(4, 3)->HoldsGem(GemLibrary::ID_LINE) && Cell(4, 3)->gem->isVertical);

  // The combo goes to usual levels only, and a board without room for it must still load.
  Load("level 4\n type advertising" + board);
  EXPECT_TRUE(Cell(4, 2)->HoldsGem(GemLibrary::ID_SIMPLE) && Cell(4, 3)->HoldsGem(GemLibrary::ID_SIMPLE));
  EXPECT_NO_THROW(Load("level 4\n board o o o / o o o / o o o / o o o / o o x"));
}

TEST_F(FillTest, PearlsAreHiddenUntilTheGoalCanBeMet) {
  const auto pearls = [&] { return CellsWhere(level->cells.list, &CellData::hasPearl); };
  Load("goal pearls 3\n board p$ p2 p o p");
  EXPECT_THAT(pearls(), testing::AllOf(testing::SizeIs(3), testing::Not(testing::Contains(Cell(0, 3)))));
  Load("goal pearls 3\n board p o");
  EXPECT_EQ(pearls().size(), 1u);
}

TEST_F(FillTest, CreaturesNeedABoard) {
  Load("board o o o G o o / o I o o o o / o o o o o o / o o o o o o");
  EXPECT_TRUE(Cell(0, 3)->enabled);
  EXPECT_EQ(level->ivyMechanicsConditionData.GoalCount(), 0);
}
