#pragma once

#include <vector>

#include "engine/scene/Node.h"

class Label;
class Slider;

// The score and its bar, on which each star threshold sits at a third, and the level's number.
class ProgressPanelController : public Component {
public:
  // How full the bar is, from 0 to 1. A step between equal thresholds counts as reached.
  static float CalculateScoreRatio(int score, const std::vector<int>& thresholds);

  void Fields(FieldList& fields) override;

  void UpdateScore(int score);
  // Moves the bar's target and leaves the stars alone.
  void UpdateProgressBarMask(int score);

  float endProgress = 0;  // What the bar grows towards.

protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void Initialize();
  void UpdateScoreTextField(int score);
  void ActivateStars(int score);

  std::vector<Ref<Node>> progressStars, scoreStars;
  Ref<Label> scoreTextField, levelTextField;
  Ref<Slider> progress;
  std::vector<int> scoreLimits;
  float smoothSpeed = 2;
  bool inLandscapeModeUpdate = false, inPortrainModeUpdate = false;
  bool firstStageDone = false;
  int starStep = -1;  // The last star reached.
};
