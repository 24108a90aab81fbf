/*
 * Shows the score as a number, a bar and stars. A new score only sets a target for the bar, and
 * each frame then covers part of the gap, so the bar grows smoothly and does not shrink until the
 * panel is enabled again. Stars light as their thresholds are reached, and starStep keeps the same
 * one from being lit twice. Scores arrive through the level's OnAddScore event, and are read from
 * the level itself when the panel is enabled or the screen turns.
 */
#include "levelscene/hud/ProgressPanelController.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "level/LevelData.h"
#include "levelscene/LevelScene.h"
#include "map/daily/DailyBonus.h"

REGISTER_COMPONENT(ProgressPanelController);

namespace {

constexpr float kThird = 1.f / 3;
constexpr float kShortOfFirstStar = 0.01f;

}  // namespace

void ProgressPanelController::Fields(FieldList& fields) {
  fields("progressStars", progressStars)("scoreStars", scoreStars)("scoreTextField", scoreTextField);
  fields("levelTextField", levelTextField)("progress", progress)("smoothSpeed", smoothSpeed);
}

// Each threshold sits at a third of the bar. A step between equal thresholds is passed as soon as it is reached, and
// without three thresholds there is no bar to fill.
float ProgressPanelController::CalculateScoreRatio(int score, const std::vector<int>& thresholds) {
  if (thresholds.size() < 3) return 0;
  const float points = static_cast<float>(score);
  const float g0 = static_cast<float>(thresholds[0]), g1 = static_cast<float>(thresholds[1]);
  const float g2 = static_cast<float>(thresholds[2]);
  // This value survives only when the score has reached the second threshold and the third is not
  // above it: the bar is then full.
  float ratio = 1;
  // With thresholds 100, 200 and 400, a score of 50 gives 50 / 300 = 0.167, 150 gives 0.333 + 0.5
  // / 3 = 0.5, and 300 gives 0.667 + 0.5 / 3 = 0.833.
  if (points < g0) {
    ratio = points / (3 * g0);
  } else if (points < g1) {
    ratio = kThird + (points - g0) / (g1 - g0) * kThird;
  } else if (g2 > g1) {
    ratio = 2 * kThird + (points - g1) / (g2 - g1) * kThird;
  }
  // A score beyond the last threshold would pass 1, and a negative one would fall below 0.
  return std::clamp(ratio, 0.f, 1.f);
}

void ProgressPanelController::OnEnable() {
  const Ref<LevelData> level = LevelScene::levelData();
  if (!level || !level->levelLib) return;
  // The thresholds have to be read before UpdateScore, which works out the target and the stars
  // from them.
  Initialize();
  if (progress) progress->SetValue(0);
  UpdateScore(level->score);
}

void ProgressPanelController::Initialize() {
  scoreLimits = LevelScene::levelData()->levelLib->gradingPoints;
  UpdateScoreTextField(0);
}

void ProgressPanelController::OnFirstFrame() {
  const Ref<LevelData> level = LevelScene::levelData();
  if (!level || !level->levelLib) return;
  level->OnAddScore.Add(this, &ProgressPanelController::UpdateScore);
  if (!levelTextField) return;
  const bool dailyTask = DailyBonus::Instance().IsLoadedLevelForDailyTask();
  // A level loaded for the daily task hides its number.
  levelTextField->node().SetActive(!dailyTask);
  if (!dailyTask) levelTextField->SetText(std::to_string(level->levelLib->dotID));
}

void ProgressPanelController::UpdateScore(int score) {
  if (scoreLimits.size() >= 3) {
    // Until a star has been lit the target is held 0.01 lower: 50 points against a first threshold
    // of 100 give 0.167 - 0.01 = 0.157. At 0 points the target is -0.01, and the bar rests at 0
    // because it only moves upwards.
    endProgress = CalculateScoreRatio(score, scoreLimits) - (firstStageDone ? 0 : kShortOfFirstStar);
  }
  if (!scoreLimits.empty()) ActivateStars(score);
  UpdateScoreTextField(score);
}

void ProgressPanelController::UpdateProgressBarMask(int score) {
  if (scoreLimits.size() >= 3) {
    endProgress = CalculateScoreRatio(score, scoreLimits) - (firstStageDone ? 0 : kShortOfFirstStar);
  }
}

void ProgressPanelController::UpdateScoreTextField(int score) {
  if (scoreTextField) scoreTextField->SetText(std::to_string(score));
}

void ProgressPanelController::ActivateStars(int score) {
  for (int i = 0; i < static_cast<int>(scoreLimits.size()); ++i) {
    // One score may pass several thresholds: from starStep -1, a score above the first two lights
    // stars 0 and 1 in the same call. Stars up to starStep are skipped, so their tweens do not
    // restart.
    if (score < scoreLimits[i] || starStep >= i) continue;
    if (i < static_cast<int>(progressStars.size()) && progressStars[i]) {
      if (const Ref<ScaleTween> tween = progressStars[i]->Find<ScaleTween>()) {
        tween->SetEnabled(true);
        tween->Restart();
      }
    }
    // The lists of stars may be shorter than the thresholds. The step is counted even where there
    // is no star to show.
    if (i < static_cast<int>(scoreStars.size()) && scoreStars[i]) scoreStars[i]->SetActive(true);
    starStep = i;
    firstStageDone = true;
  }
}

void ProgressPanelController::OnFrame() {
  if (progress && progress->value() < endProgress) {
    // The cap keeps a long frame from overshooting. At speed 2 a frame of 0.1 s covers a fifth of
    // the gap, and one of 0.5 s or more covers all of it.
    const float factor = std::min(1.f, Time::delta() * smoothSpeed);
    progress->SetValue(std::lerp(progress->value(), endProgress, factor));
  }
  const Ref<LevelData> level = LevelScene::levelData();
  if (!level) return;
  const bool portrait = Screen::orientation() == ScreenOrientation::Portrait;
  bool& updated = portrait ? inPortrainModeUpdate : inLandscapeModeUpdate;
  if (updated) return;
  // Setting the flag of this orientation and clearing the other makes this run once after each
  // turn of the screen, and once on the first frame that has a level.
  UpdateScore(level->score);
  inPortrainModeUpdate = portrait;
  inLandscapeModeUpdate = !portrait;
}
