#pragma once

#include "ui/windows/WindowController.h"

class AlphaTween;
class Button;
class PositionTween;

// Five stars, named "1" to "5", that light up one by one as far as the one pressed.
class RateAppStarsController : public Component {
public:
  static constexpr int kTopMark = 5;
  static constexpr float DILAY_TIME = 0.2f;

  void Fields(FieldList& fields) override;

  // 0 until a star is pressed.
  int MarkValue() const { return mark; }

  // The two start callbacks run at every step of the lighting-up.
  Action onStartFiveStarsAnimation, onFinishFiveStarsAnimation, onStartLessFiveStarsAnimation;

protected:
  void OnCreate() override;

private:
  void OnStarClick(const Node& btn);
  void StartAnimation(int star);

  std::vector<Ref<Node>> stars;
  int mark = 0;
};

// The arrow that bobs beside whatever the player should press next.
class RateAppArrowController : public Component {
public:
  void Fields(FieldList& fields) override;

  void Show();
  void Hide();
  void StopMovingAnimations();
  void StartNearToStarAnimation() { TryRestartAnimator(*nearToStarAnimator); }
  void StartNearToButtonAnimation() { TryRestartAnimator(*androidNearToButtonAnimator); }

protected:
  void OnCreate() override { StopMovingAnimations(); }

private:
  void TryRestartAnimator(PositionTween& animator);

  Ref<PositionTween> nearToStarAnimator, androidNearToButtonAnimator;
  Ref<AlphaTween> alphaAnimator;
};

// Asks for a mark. Five stars lead to the store and end the asking for good; fewer lead to the support desk.
class RateAppWindowController : public WindowController {
public:
  void Fields(FieldList& fields) override;

  void Load(Action onRateDone);
  void RateApp();

protected:
  void OnFirstFrame() override;

private:
  void GoToAppStore();
  void GoToQuorvelSupport();

  Action onRateDoneCallback;
  Ref<RateAppStarsController> starsController;
  Ref<RateAppArrowController> arrowController;
};

class RateAppButtonsView : public Component {
public:
  void Fields(FieldList& fields) override;

  Button& LaterButton() const { return *laterButton; }
  Button& RateButton() const { return *rateButton; }

private:
  Ref<Button> laterButton, rateButton;
};

class RateAppButtonsConroller : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  Ref<RateAppWindowController> windowController;
  Ref<RateAppButtonsView> buttonsView;
};
