#pragma once

#include <limits>

#include "engine/Screen.h"
#include "engine/scene/Node.h"
#include "mechanics/tutorial/TutorialData.h"

class Anchor;
class Label;
class Panel;
class Sprite;
class Widget;

// The speech bubble of a tutorial step, with the blind that dims what is not taught, the step's cells brought in
// front of it and an arrow on a cell. One bubble is up at a time: showing a step closes the last one at once. A
// bubble closes on a touch unless its step is important or waits for the board, when it is hidden (the board does so
// after each accepted swap) or when the next step replaces it, and raises `onDestroy` once when it is gone.
class TutorialHint : public Component {
public:
  static constexpr float TUTORIAL_ARROW_SPEED = 1.2f;
  static constexpr float DECREMENT_ALPHA_TIME = 0.05f;
  static constexpr float kDefaultAlphaStep = 0.1f, kHideDelay = 0.3f;
  static constexpr float kBlindZ = -18, kHighlightLift = 21;
  static constexpr char kTemplatePrefix[] = "Tutorial/TutorialHint_";

  static inline bool ignoreTouch = false;
  static inline float decrementAlphaCoeficient = kDefaultAlphaStep;
  static inline float hideTime = 2.5f;  // Kept for the boosts tutorial, which sets it; nothing reads it.
  static inline Ref<TutorialHint> instance;
  static inline TutorialStepPtr _step;  // Kept after its bubble has gone.
  static inline std::shared_ptr<const TutorialBubbleData> _bubbleData;
  static inline float TimeToWaitAfterHide = 0;

  // A bubble alone, under the interface's "Panel": the map shows its level hint so, and destroys it itself.
  static Ref<TutorialHint> ShowBubble(const TutorialBubbleData& data);
  // A level's step: bubble, cells, arrow and the blind of the board or of the interface.
  static Ref<TutorialHint> Show(const TutorialStep& step);
  // A step that points at an interface node, with the interface's blind under it.
  static Ref<TutorialHint> Show(const TutorialStep& step, Node* highlightObject);
  // Active cells of the step last shown; none without a step.
  static const std::vector<TutorialCell>* TutorialCells();

  void Fields(FieldList& fields) override;

  // Starts the closing after a short delay and takes the arrow away now.
  void Hide();
  // Closes now.
  void ForceHide();
  void SetText(const std::string& text);
  // Moves a bubble shown alone out of the way of a point of the interface, now and when the screen turns.
  void StandClearOf(Vec2 interfacePoint);
  Ref<Node> Blind() const { return blind; }
  bool IsClosing() const { return closing; }

  Event<> onDestroy;
  Action nextDialog, onStartFadeOut;
  bool loadMapByTouch = false;
  bool parentSetIsDone = false;

  Ref<Label> bubbleLabel;
  Ref<Panel> hintUiPanel;
  Ref<Anchor> anchor;
  Ref<Node> arrow, blind;
  Ref<Widget> blindSprite, blindSpriteWUI;

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDisable() override;

private:
  // Takes down the bubble that is up, and shows the step's in its place.
  static Ref<TutorialHint> Replace(const TutorialStep& shown);

  void StartShow(bool mapShow);
  void ShowBlind();
  void ShowBlind(bool isWUITutorial, Node* highlightObject);
  // Over the board, under its lifted cells.
  void ShowBoardBlind();
  void HighlightCells();
  void CellsReturn();
  void ShowArrowOnCells();
  void BubbleReposition(ScreenOrientation orientation);
  void OrientationChanged(ScreenOrientation orientation);
  void OrientationChangerForTale(ScreenOrientation orientation);
  void StopFollowingOrientation();
  void StartClosing(float delay, bool mapShow);
  Task Closing(float delay, bool mapShow);
  void FadeBlind(float amount);
  void RemoveBlindAndArrow();
  void Finish(bool mapShow);
  Task Jumping(Ref<Node> movingArrow, Vec3 delta);

  // A view brought forward, with where it stood.
  struct Lifted {
    Ref<Node> view;
    float original = 0, lift = 0;
  };

  TutorialStepPtr step;  // The step this bubble shows.
  std::vector<Lifted> lifted;
  bool isHighlited = false, closing = false, finished = false;
  // The touch that was under way when the bubble came, such as the tap that closed a window over the board, was
  // meant for something else, and does not close the bubble that it uncovered.
  bool touchBeforeShown = false;
  int shownInFrame = 0;
  Vec2 templateContentPlace{0};
  std::optional<Vec2> clearOf;
};

// The arrow that points at a node of the interface, such as a boost button. It follows the node when the screen
// turns, showing the layout for that way up. It stands on the interface's panel rather than under the node, which
// may lie in a scrolling bar that would clip it.
class TutorialWUIArrowController : public Component {
public:
  static constexpr char kTemplate[] = "Tutorial/ArrowWUI";
  static inline std::string _targetName;

  // None for an empty name, or one that names no node.
  static Ref<TutorialWUIArrowController> Create(const std::string& targetName);
  static void Remove(const Ref<TutorialWUIArrowController>& controller);

  void Fields(FieldList& fields) override;
  void Load() { OnChangeRotation(Screen::orientation()); }
  void OnChangeRotation(ScreenOrientation orientation);

  Ref<Node> uiLandscape, uiPortrait;
  Ref<Node> targetWUIObject;

protected:
  void OnFirstFrame() override;
  void OnAfterFrame() override;
  void OnDestroy() override;
};
