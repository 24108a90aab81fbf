/*
 * Shows a gem through a state object that holds its look, and moves the node. A straight move runs
 * on a tween and a timer, while bounces and spirals advance in OnPhysicsStep. Moves and spirals
 * share inMove and animationCallback, and both settle a bounce before they start. Views are
 * reused: Reset wipes the old traces, then Load picks the new state, which the other look methods
 * rely on.
 */
#include "board/views/GemView.h"

#include <algorithm>
#include <cmath>

#include "board/GemProcessors.h"
#include "board/views/BoardSpace.h"
#include "board/views/content/BoardContent.h"
#include "board/views/effects/Skew.h"
#include "board/views/looks/GemLooks.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "level/gems/GemData.h"
#include "mechanics/pets/BadGoodMechanicsGemView.h"

REGISTER_COMPONENT(GemView);

namespace {

// The sweep is two turns, so each physics step turns the arm by 720 / 45 = 16 degrees.
constexpr int kSpiralSteps = 45;
constexpr float kSpiralSweep = 4 * kPi;

}  // namespace

GemView::GemView() = default;
GemView::~GemView() = default;

void GemView::OnCreate() {
  tween = node().Get<PositionTween>();
  gemAnimator = node().Child("gem").Get<Animator>();
  ShowSelection(false);
}

void GemView::Reset() {
  for (const Ref<Node>& part : node().children()) part->SetActive(false);
  node().scale = Vec3(1);
  node().alpha = 1;
  tween->SetEnabled(false);
  bounceProcessor.reset();
  // A callback still pending is dropped uncalled. Clearing inMove below also makes a leftover move
  // timer do nothing when it fires.
  animationCallback = nullptr;
  blown = fadingIn = inMove = spiralPlay = false;
  ResetToNormalView();
}

void GemView::Load(GemPtr newGem) {
  gem = std::move(newGem);
  state = GemViewStateFactory::CreateState(*gem);
  if (!state) state = std::make_shared<SimpleGemViewState>();
  state->Load(gem, *this);
  if (gem->containsExtraTime) LoadExtraTime();
}

// The old state must be cleaned up before Load replaces it. The food flags are left alone, so a
// view that was pet food stays so with its new gem.
void GemView::Reload(GemPtr newGem) {
  CleanOverlays();
  state->Cleanup();
  Load(std::move(newGem));
  node().Broadcast(&BadGoodMechanicsGemView::ShowFood);
}

void GemView::ShowTransformation() {
  node().scale = Vec3(1);
  CleanOverlays();
  state = state->TransformOut();
  // CleanOverlays has just removed the extra time, so it is put back on the new look.
  if (gem->containsExtraTime) LoadExtraTime();
}

// The node is left on, unlike in Cleanup, so GemsLayer::TakeView won't hand the view out until the
// node is switched off.
void GemView::BlowAndSelfRemove(const ShowPartsFunc& showPartsFunc, Action callback) {
  blown = true;
  CleanOverlays();
  ShowSelection(false);
  if (gem->IsNut) {
    state->Blow(showPartsFunc, std::move(callback));
  } else if (node().Child("trach").IsActiveInHierarchy()) {
    state->Blow(showPartsFunc);
  } else {
    state->Blow();
  }
  gem = nullptr;
}

void GemView::Cleanup() {
  CleanOverlays();
  state->Cleanup();
  gem = nullptr;
  node().SetActive(false);
}

void GemView::CleanOverlays() {
  CleanExtraTime();
  CleanTimerBomb();
  state->TryForceTransformIn();
}

void GemView::ShowHint() { state->ShowHint(); }

void GemView::ShowGlint() {
  if (!node().Child("gem").IsActive()) return;
  Node& glint = node().Child("glint");
  glint.SetActive(false);
  glint.SetActive(true);
}

void GemView::LoadExtraTime() {
  extraTime = Instantiate(SpecialEffectsContent::extraTime(), &node());
  extraTime->position = {0, 0, -1};
}

void GemView::CleanExtraTime() { DestroyNow(extraTime); }
void GemView::CleanTimerBomb() { DestroyNow(node().FindChild("timer_bomb")); }

// The check comes before the flag is set, so a gem that is food for both pets gets one component,
// not two.
void GemView::ChangeToSphereView() {
  if (!IsPetFood()) node().Add<BadGoodMechanicsGemView>();
  isSphere = true;
}

void GemView::ChangeToCrystallView() {
  if (!IsPetFood()) node().Add<BadGoodMechanicsGemView>();
  isCrystall = true;
}

// Truncates instead of rounding: x = 139 is still column 1, and 140 is column 2.
int GemView::CurrentCol() const { return static_cast<int>(node().position.x) / BoardSpace::kCellSize; }

void GemView::FadeInWhileFalling() {
  fadingIn = true;
  entryY = node().position.y;
  node().alpha = 0;
}

// A new gem starts a cell above its generator: it stays unseen until its middle passes the board's edge, so that it
// seems to come out from behind the frame, and is whole by the time it is nearly in.
void GemView::OnAfterFrame() {
  constexpr float kUnseenDrop = 35, kFadeDrop = 28;
  if (!fadingIn) return;
  // After a drop of 35 the alpha is 0, after 49 it is 0.5, and from 63 on it is 1, which ends the
  // fade.
  node().alpha = std::clamp((entryY - node().position.y - kUnseenDrop) / kFadeDrop, 0.f, 1.f);
  fadingIn = node().alpha < 1;
}

// The old timer is stopped first, or it would cut the new move short. FinishMove then snaps the
// node to its old target and runs the old callback, before the new start is read.
void GemView::AnimatePosition(float dx, float dy, bool, float timeAdjustment, Action callback) {
  moveTimer.Stop();
  if (inMove) FinishMove();
  Settle();
  inMove = true;
  animationCallback = std::move(callback);
  tempToPos = node().position + Vec3(dx, -dy, 0);
  tween->from = node().position;
  tween->to = tempToPos;
  tween->duration = SWAP_TIME + timeAdjustment;
  tween->Restart();
  moveTimer = Run(FinishMoveAfter(tween->duration));
}

Task GemView::FinishMoveAfter(float seconds) {
  co_await Seconds(seconds);
  if (inMove) FinishMove();
}

void GemView::FinishMove() {
  node().position = tempToPos;
  OnFinish();
}

// The move is closed before the callback runs, so the callback can start another one.
void GemView::OnFinish() {
  inMove = false;
  tween->SetEnabled(false);
  CallOnce(animationCallback);
}

void GemView::AnimateBounce(std::unique_ptr<GemBounceProcessor> bounce) {
  bounceProcessor = std::move(bounce);
  if (gemAnimator->IsActiveAndEnabled() && !gemAnimator->node().Get<Skew>().isPlaying) gemAnimator->Play("land");
}

// Runs the rest of the bounce at once, so Update must sooner or later clear isActive or the loop
// never ends.
void GemView::Settle() {
  while (bounceProcessor && bounceProcessor->isActive) bounceProcessor->Update();
  bounceProcessor.reset();
}

void GemView::AnimateSpiral(Spiral path, Action callback) {
  Settle();
  spiral = std::move(path);
  spiralSteps = 0;
  spiralPlay = inMove = true;
  animationCallback = std::move(callback);
}

void GemView::OnPhysicsStep() {
  if (bounceProcessor && bounceProcessor->isActive) bounceProcessor->Update();
  if (spiralPlay) StepSpiral();
}

void GemView::StepSpiral() {
  ++spiralSteps;
  PlaceOnSpiral();
  if (spiralSteps < kSpiralSteps) return;
  spiralPlay = false;
  // The path is rounded, so an outward spiral is set exactly on its cell at the end; the gem must
  // still have one. An inward spiral ends with radius 0, on the centre itself.
  if (spiral.outwards) node().position = BoardSpace::At(gem->cell, kRestDepth);
  OnFinish();
}

// The radius grows by Step per turn. For a gem 140 from the centre Step is 70: going outwards,
// step 9 has turned 144 degrees and stands at 70 * 0.4 = 28, and step 45 at 140.
void GemView::PlaceOnSpiral() {
  const float t =
      kSpiralSweep * static_cast<float>(spiral.outwards ? spiralSteps : kSpiralSteps - spiralSteps) / kSpiralSteps;
  const float radius = spiral.Step * t / (2 * kPi);
  const Vec2 arm = Vec2(std::cos(t - spiral.angle), std::sin(t - spiral.angle)) * radius;
  node().position = {spiral.centr + glm::trunc(arm), kRestDepth};
}
