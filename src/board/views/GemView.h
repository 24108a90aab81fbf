#pragma once

#include <memory>

#include "board/views/ShowPartsFunc.h"
#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

class Animator;
class BaseGemViewState;
class GemBounceProcessor;
class PositionTween;

// Shows one gem through its look, and runs the gem's own motions: the straight move of a swap, the spiral of a shuffle
// and the bounce of a landing. A view whose node is switched off is free for another gem.
class GemView : public Component {
public:
  static constexpr float SCALE = 0.4f;
  static constexpr Vec3 SCALE_VECTOR{SCALE, SCALE, 0};
  static constexpr float SWAP_TIME = 0.2f;
  // A gem at rest lies over its cell's shell, and under its ice.
  static constexpr float kRestDepth = -1, kFetteredDepth = 4;

  // Two turns between a gem's place and the centre.
  struct Spiral {
    Vec2 centr{0};
    float Step = 0;   // Half of the full radius.
    float angle = 0;  // The phase, in radians.
    bool outwards = false;
  };

  GemView();
  ~GemView() override;

  GemPtr gem;  // Null once the gem has left.
  // The gem is food for the good or for the bad pet.
  bool isSphere = false, isCrystall = false;
  bool inMove = false;

  // Wipes all that the view's last gem left behind.
  void Reset();
  void Load(GemPtr newGem);
  void Reload(GemPtr newGem);
  // Follows a change of the gem's kind.
  void ShowTransformation();
  // The callback reaches only a nut's look.
  void BlowAndSelfRemove(const ShowPartsFunc& showPartsFunc = nullptr, Action callback = nullptr);
  // Frees the view without an animation.
  void Cleanup();
  // The gem was destroyed in play, as opposed to cleared away with the board.
  bool IsBlown() const { return blown; }

  void ShowSelection(bool visible) { GetSelectionTransform().SetActive(visible); }
  void ShowHint();
  void ShowGlint();
  // Keeps a new gem unseen above its generator, and lets it appear as it falls in.
  void FadeInWhileFalling();

  // `dy` counts downwards. A move that is still running is finished first.
  void AnimatePosition(float dx, float dy, bool backMode, float timeAdjustment, Action callback);
  void AnimateSpiral(Spiral path, Action callback);
  void AnimateBounce(std::unique_ptr<GemBounceProcessor> bounce);
  // Cuts a bounce short, so that the next motion starts from rest.
  void Settle();
  // Ends a move where it stands.
  void OnFinish();

  void LoadExtraTime();
  void CleanExtraTime();
  void CleanTimerBomb();

  void ChangeToSphereView();
  void ChangeToCrystallView();
  void ResetToNormalView() { isSphere = isCrystall = false; }
  bool IsPetFood() const { return isSphere || isCrystall; }

  Node& GetSelectionTransform() const { return node().Child("Selection"); }
  BaseGemViewState* State() const { return state.get(); }
  int CurrentCol() const;

protected:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;

private:
  void CleanOverlays();
  Task FinishMoveAfter(float seconds);
  void FinishMove();
  void StepSpiral();
  void PlaceOnSpiral();

  std::shared_ptr<BaseGemViewState> state;
  Ref<Node> extraTime;
  Ref<Animator> gemAnimator;
  bool blown = false;
  bool fadingIn = false;
  float entryY = 0;

  Action animationCallback;
  Ref<PositionTween> tween;
  Vec3 tempToPos{0};
  TaskHandle moveTimer;
  std::unique_ptr<GemBounceProcessor> bounceProcessor;

  bool spiralPlay = false;
  Spiral spiral;
  int spiralSteps = 0;
};
