#include <gtest/gtest.h>

#include <set>

#include "app/catalogs/Controls.h"
#include "app/util/Random.h"
#include "levelscene/LevelScene.h"

namespace {

// What the level's seeded source gives first after a seed.
int FirstDrawAfter(int seed) {
  Quorvel::Random::InitState(seed);
  return Quorvel::Random::Range(0, 1'000'000);
}

std::shared_ptr<Controls> TuningWithSeeds(const char* range) {
  static const auto controls = [] {
    auto made = std::make_shared<Controls>();
    made->Init();
    return made;
  }();
  controls->levelSeedRange = range;
  return controls;
}

}  // namespace

// A seed is drawn from the tuning's range with its highest end left out, and seeds the level's own source. A highest
// end below the lowest is taken for both, and an end that is not a number for 0.
TEST(LevelSeedTest, IsDrawnFromTheTuningsRange) {
  struct Case {
    const char* range;
    int lowest, highest;  // Both as drawn.
  };
  const Case kCases[] = {{"0,10", 0, 9}, {"4,4", 4, 4}, {"9,3", 3, 3}, {"x,5", 0, 4}, {" 2 , 5 ", 2, 4}};
  for (const Case& c : kCases) {
    TuningWithSeeds(c.range);
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) {
      LevelScene::SetLevelSpent(30);
      LevelScene::SetLevelSeed();
      seen.insert(LevelScene::LevelSeed());
      EXPECT_EQ(LevelScene::LevelSpent(), 0) << c.range;
    }
    EXPECT_EQ(*seen.begin(), c.lowest) << c.range;
    EXPECT_EQ(*seen.rbegin(), c.highest) << c.range;
  }
  TuningWithSeeds("4,4");
  LevelScene::SetLevelSeed();
  const int drawn = Quorvel::Random::Range(0, 1'000'000);
  EXPECT_EQ(drawn, FirstDrawAfter(4));
}

// The level still loads, with the seed, the source and the coins spent of the level before.
TEST(LevelSeedTest, ARangeThatCannotBeReadChangesNothing) {
  for (const char* range : {"", "7", "5;9"}) {
    TuningWithSeeds(range);
    LevelScene::SetLevelSeed(42);
    LevelScene::SetLevelSpent(30);
    Quorvel::Random::InitState(99);
    LevelScene::SetLevelSeed();
    EXPECT_EQ(LevelScene::LevelSeed(), 42) << range;
    EXPECT_EQ(LevelScene::LevelSpent(), 30) << range;
    const int drawn = Quorvel::Random::Range(0, 1'000'000);
    EXPECT_EQ(drawn, FirstDrawAfter(99)) << range;
  }
}
