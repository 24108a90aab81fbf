#pragma once

#include "engine/scene/Node.h"
#include "mechanics/tutorial/TutorialLevel.h"

class AskBoostWindowController;
class BoostItemController;
class Panel;
class TutorialWUIArrowController;

// Shows the script's steps one after another. Each ends on what it names: a cell hit, the end of a move, or its
// bubble's closing. After the last the level plays on as usual.
class StandardTutorialLevel : public TutorialLevel {
public:
  static constexpr float kStartDelay = 0.5f;

  const TutorialStep* CurrentStep() const;

protected:
  void ShowDialog() override;
  void OnDestroy() override;

private:
  void Step();
  void ShowStepTutorialHint();
  void ShowWuiArrow();
  void EraseCallbacks();

  Ref<TutorialWUIArrowController> _wuiArrow;
};

// Teaches buying and using a boost: the bar's first boost looks empty, the player buys it for free, arms it and
// uses it on the board. The screen keeps its orientation meanwhile.
class BoostsTutorialLevel : public TutorialLevel {
public:
  static constexpr float TIME_BEFORE_CLOSING = 2, kHighlightDelay = 3;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAfterFrame() override { KeepBarShut(); }
  void OnDestroy() override;
  void ShowDialog() override;
  std::size_t LeastSteps() const override { return 3; }
  bool BoostsShut() const override { return barLocked; }

private:
  void KeepBarShut();
  void HightlightBoost();
  void OnFirstBoostClick(BoostItemController& item);
  void OnMarketClick();
  void OnAskBoostClosed();
  void OnSecondBoostClick(BoostItemController& item);
  void OnFinish();
  void Complete();
  void RestoreBoostRenderSettings();
  void DropWindowBlind();
  static void SetupTutorialHint();
  static void ResetTutorialHint();
  // True lets the screen turn with the window; false holds it in its present orientation.
  static void SetAutoRotation(bool value);
  static void RefreshWUIHack(Node& node);

  Ref<BoostItemController> boost;
  Ref<Panel> boostPanel;
  Ref<TutorialWUIArrowController> wuiArrow;
  Ref<AskBoostWindowController> askWindow;
  Ref<Node> windowBlind;  // The dusk moved over the ask-boost window, which goes when the window does.
  bool waitingForPurchase = false, bought = false, finished = false;
  bool barLocked = false;  // The lesson keeps the bar from taking taps.
  // What the button's widgets had before the tutorial drew them above its blind.
  struct {
    int afterPlus = 0, plus = 0, count = 0;
  } depths;
};
