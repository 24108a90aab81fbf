/*
 * Loads tiny boards and calls the cells and the cell list directly, with no moves played, to check
 * layers, falling, portals and the growth of fog.
 */
#include "level/LevelTest.h"

using GridTest = LevelTest;

TEST_F(GridTest, OnlyTheLastLayerCounts) {
  Load("goal shells\n goal pearls 1\n board s2 C2 p2$ x3 r3");
  std::vector<int> removed;
  level->cells.onShellCountChange.Add(level.get(), [&](int count) { removed.push_back(count); });
  const auto hitEverything = [&] {
    for (CellData* cell : level->cells.list) {
      cell->TransformShell();
      cell->TransformShellPearl();
      cell->TransformBlock();
      cell->TransformRavel();
    }
  };

  hitEverything();
  EXPECT_THAT(removed, testing::IsEmpty());
  EXPECT_FALSE(level->CheckAllCondition());
  hitEverything();
  // The notice carries the running total, 1 then 2, and comes only when the last layer goes; the
  // pearl shell is not counted in it.
  EXPECT_THAT(removed, testing::ElementsAre(1, 2));
  EXPECT_TRUE(level->CheckAllCondition());
  EXPECT_TRUE(Cell(0, 3)->block && Cell(0, 4)->ravel);
  hitEverything();
  EXPECT_EQ(level->cells.GetEnabledCellArray().size(), 5u);
}

TEST_F(GridTest, KnowsWhereAGemCanComeFrom) {
  struct Case {
    const char* board;  // Its last cell is the one that is asked about.
    bool hasSource, takesSlides;
  };
  const Case kCases[] = {
      {"v", true, false},           {"o", false, false},
      {"v / . / o", true, false},   {"v_ / o", false, true},
      {"v v_ / o o", true, true},   {"v vf / o o", true, true},
      {"vx vx / o o", false, true}, {"v . / . . / . o", false, true},
      {"v v>1 / o o", false, true}, {"v>1 o / o <1", true, true},
      {"v v / o x", true, false},
  };
  for (const auto& [board, hasSource, takesSlides] : kCases) {
    Load(std::string("generators marked\n board ") + board);
    // The gems are taken out so that the answer rests on the cells alone. In "v / . / o" the
    // source reaches through the gap, while the mark _ in "v_ / o" cuts the lower cell off from
    // above and leaves only a slide.
    for (CellData* cell : level->cells.list) cell->gem = nullptr;
    EXPECT_EQ(CellListData::TestCellHasSource(level->cells.list.back()), hasSource) << board;
    EXPECT_EQ(CellListData::IsAllowsFallInDiagonal(level->cells.list.back()), takesSlides) << board;
  }
}

TEST_F(GridTest, PortalsArePairedByNumber) {
  Load("board >1 >2 / <2 <1&");
  EXPECT_EQ(Cell(0, 0)->bottomPortalCell, Cell(1, 1));
  EXPECT_EQ(Cell(1, 0)->topPortalCell, Cell(0, 1));
  EXPECT_TRUE(Cell(1, 1)->hasPortalColorConverter);
}

TEST_F(GridTest, FogPrefersSimpleGemsAndSparesWhatMatters) {
  const auto growth = [&](const std::string& board) {
    Load("goal birds 1\n goal runes tree 1\n board " + board).cells.needCreateNewFog = true;
    return level->cells.GetFogGrowth();
  };
  const CellData* chosen = growth("1+ ~ 2 / . 3| .");
  EXPECT_EQ(chosen, Cell(0, 2));
  // The simple gem is fettered now, so the fog falls back on the bomb.
  chosen = growth("1+ ~ 2f");
  EXPECT_EQ(chosen, Cell(0, 0));
  // The four direct neighbours are a rune, a nut, a bird and a timer bomb, and the simple gems at
  // the corners do not count. The request for fog is used up even so.
  EXPECT_EQ(growth("1 T 1 / n ~ 1b / 1 1! 1"), nullptr);
  EXPECT_FALSE(level->cells.needCreateNewFog);
}
