#include <gtest/gtest.h>

#include "levelscene/hud/ProgressPanelController.h"

// Each star's threshold sits at a third of the bar, whatever the thresholds are.
TEST(ScoreBarTest, FillsAThirdForEachStar) {
  struct Case {
    std::vector<int> thresholds;
    int score;
    float ratio;
  };
  const Case kCases[] = {
      {{100, 200, 300}, 0, 0},
      {{100, 200, 300}, 50, 50.f / 300},
      {{100, 200, 300}, 150, 0.5f},
      {{100, 200, 300}, 250, 5.f / 6},
      {{100, 200, 300}, 400, 1},
      {{100, 200, 300}, 200, 2.f / 3},
      // A step of no width is passed as soon as it is reached, and nothing divides by zero.
      {{0, 200, 300}, 0, 1.f / 3},
      {{100, 100, 300}, 100, 2.f / 3},
      {{100, 200, 200}, 200, 1},
      {{0, 0, 0}, 0, 1},
      {{100, 200, 300}, -20, 0},
      // Without three thresholds there is no bar to fill.
      {{100, 200}, 150, 0},
      {{}, 10, 0},
  };
  for (const Case& c : kCases) {
    const float ratio = ProgressPanelController::CalculateScoreRatio(c.score, c.thresholds);
    EXPECT_FALSE(std::isnan(ratio));
    EXPECT_NEAR(ratio, c.ratio, 1e-5f) << "score " << c.score << " of " << testing::PrintToString(c.thresholds);
  }
}
