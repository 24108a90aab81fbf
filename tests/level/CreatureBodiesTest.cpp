#include "app/util/Random.h"
#include "base/Lists.h"
#include "board/PlayPanel.h"
#include "engine/templates/Templates.h"
#include "level/LevelTest.h"
#include "levelscene/LevelScene.h"

// The fill puts gems under the creatures' bodies too, so that the seeded draws stay as they are. Those gems must
// leave the board once a body covers them: a shuffle would otherwise bring them back into play, and a match could
// complete a line through them.
class CreatureBodiesTest : public LevelTest {
protected:
  // Every gem on the list rests in a cell that holds it, and none lies under a body.
  static testing::AssertionResult EveryGemIsInPlay(const LevelData& level) {
    for (const GemPtr& gem : level.gems.list) {
      const CellData* cell = gem->cell;
      if (!cell || cell->gem != gem) return testing::AssertionFailure() << "a gem has lost its cell";
      if (cell->isMechanicsBody) {
        return testing::AssertionFailure()
               << "a gem lies under a body at row " << cell->row << ", column " << cell->col;
      }
    }
    return testing::AssertionSuccess();
  }
};

TEST_F(CreatureBodiesTest, GemsUnderABodyLeaveTheBoardAndStayOutOfShuffles) {
  Instantiate("Board/Board");
  const LevelLibItem record = LevelText(R"(colors 1 2 3 4 5
                                           goal spheres 2
                                           board o o o o o o o
                                                 o G o o o o o
                                                 o o o o o I o
                                                 o o o o o o o
                                                 o o o o o o o
                                                 o o o o o o o)")
                                  .record;
  Quorvel::Random::InitState(3);
  auto shared = std::make_shared<LevelData>();
  LevelScene::SetLevelData(shared);
  shared->Load(std::make_shared<LevelLibItem>(record), {}, true);
  PlayPanel::instance->Load(nullptr, shared, {}, {});
  Do("wait 3");

  ASSERT_EQ(Count(CellsWhere(shared->cells.list, &CellData::isMechanicsBody)), 9 + 2);
  EXPECT_TRUE(EveryGemIsInPlay(*shared));
  EXPECT_EQ(Count(shared->gems.list), 6 * 7 - 9 - 2);
  for (int round = 0; round < 5; ++round) {
    shared->gems.StuporShuffle(nullptr);
    EXPECT_TRUE(EveryGemIsInPlay(*shared));
  }
}
