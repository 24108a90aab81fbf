/*
 * Switches parts of the view's template on and off so that one view can show a plain gem, a line,
 * a bomb, a colour bomb or a coin. Load builds a look from scratch, while the TransformIn methods
 * take over a view that is already dressed and change only what differs. SwitchFromSimple is the
 * step that both ways share for the special kinds. The gem already has its new kind when
 * TransformOut is called, and the look it returns replaces this one. Derived Blow methods clear
 * their own parts first and leave the flash and the freeing to the simple look.
 */
#include "board/views/looks/GemLooks.h"

#include <fmt/format.h>

#include "board/views/GemView.h"
#include "board/views/content/ContentHelper.h"
#include "board/views/effects/Effects.h"
#include "board/views/effects/Skew.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/sprites/Sprite.h"
#include "level/gems/GemData.h"
#include "mechanics/bubbles/BubbleGemViewState.h"

void SimpleGemViewState::Load(GemPtr shownGem, GemView& shownOn) {
  BaseGemViewState::Load(std::move(shownGem), shownOn);
  // The view may still show the parts of an earlier look, so they are all hidden before this kind
  // adds its own.
  for (const char* part : {"bomb", "colorBomb", "polosatic_back", "polosatic_front", "rune", "trach"}) Hide(part);
  if (gem->color) Show("gem", fmt::format("gem_{}", gem->colorId()));
  StopWobble();
  // Comes last because a bomb or a colour bomb hides the gem part that was shown above.
  SwitchFromSimple();
}

void SimpleGemViewState::TransformInFromSimple(GemView& shownOn, GemPtr shownGem) {
  BaseGemViewState::Load(std::move(shownGem), shownOn);
  SwitchFromSimple();
  ShowEffect("SpecialEffects/GemBirth", view->node());
}

void SimpleGemViewState::ShowHint() { Part("gem").Get<Skew>().Replay(); }

void SimpleGemViewState::StopWobble() { Part("gem").Get<Skew>().SetEnabled(false); }

void SimpleGemViewState::Blow() {
  // The flash takes over the gem's picture, which swells and goes inside it.
  Node& picture = Part("gem");
  // Whether the gem part is active, and with which sprite, has to be read before it is switched
  // off below.
  Show("boom/picture", picture.IsActive() ? picture.Get<Sprite>().spriteName() : "");
  Show("boom/burst", gem->color ? fmt::format("fx_burst_{}", gem->colorId()) : "");
  StopWobble();
  picture.SetActive(false);
  ScatterChips();
  // The view is freed only when the flash has played out, as the flash is itself a part of the
  // view.
  PlayOnce(Part("boom"), Bind(this, &SimpleGemViewState::FreeView));
}

BaseGemViewState::Ptr SimpleGemViewState::TransformOut() {
  switch (gem->kindId()) {
    case GemLibrary::ID_LINE: return HandOverTo(std::make_shared<LineGemViewState>());
    case GemLibrary::ID_BOMB: return HandOverTo(std::make_shared<BombGemViewState>());
    case GemLibrary::ID_COLOR_BOMB: return HandOverTo(std::make_shared<ColorBombGemViewState>());
    case GemLibrary::ID_BUBBLE: return HandOverTo(std::make_shared<BubbleGemViewState>());
    default: return shared_from_this();
  }
}

// The wobble is stopped while this look still has its view. The gem and view are let go only after
// the next look has taken them, and from then on this look can't reach any part.
BaseGemViewState::Ptr SimpleGemViewState::HandOverTo(std::shared_ptr<SimpleGemViewState> next) {
  Cleanup();
  next->TransformInFromSimple(*view, gem);
  CleanupAfterTransformation();
  return next;
}

void SimpleGemViewState::CleanupAfterTransformation() {
  gem = nullptr;
  view = nullptr;
}

void LineGemViewState::ShowPolosatic() {
  ShowPolosaticPart("back");
  ShowPolosaticPart("front");
}

void LineGemViewState::ShowPolosaticPart(const std::string& partName) {
  // Both stripes lie over the gem, the front one nearest; turned upright, the art sits off centre.
  const bool front = partName == "front";
  Node& stripe = Show("polosatic_" + partName);
  stripe.rotation = gem->isVertical ? -90 : 0;
  if (gem->isVertical) {
    stripe.position = front ? Vec3(-3.5f, 0, -3.8f) : Vec3(2.5f, 0, -1.8f);
  } else {
    stripe.position = front ? Vec3(0, -8, -3.8f) : Vec3(0, 0, -1.8f);
  }
}

void LineGemViewState::HidePolosatic() {
  Hide("polosatic_back");
  Hide("polosatic_front");
}

void LineGemViewState::Blow() {
  HidePolosatic();
  // A hidden part keeps its rotation, so the boom still gets the stripe's direction: -90 for a
  // vertical line, 0 for a horizontal one.
  Part("polosatic_boom").rotation = Part("polosatic_front").rotation;
  PlayOnce(Part("polosatic_boom"));
  SimpleGemViewState::Blow();
}

void LineGemViewState::Cleanup() {
  HidePolosatic();
  SimpleGemViewState::Cleanup();
}

void BombGemViewState::SwitchFromSimple() {
  Hide("gem");
  // The colour is read without a test, so a bomb's gem must have one.
  Show("bomb/color", fmt::format("color_{}", gem->colorId()));
  Show("bomb");
}

void BombGemViewState::Blow() {
  Hide("bomb");
  SimpleGemViewState::Blow();
}

// Any change of kind leads to the second stage. No cleanup runs here, so the bomb part stays on
// show for the next look.
BaseGemViewState::Ptr BombGemViewState::TransformOut() {
  const auto next = std::make_shared<SecondaryBombGemViewState>();
  next->TransformFromBomb(*view, gem);
  return next;
}

void SecondaryBombGemViewState::TransformFromBomb(GemView& shownOn, GemPtr shownGem) {
  // Only takes the gem over, past the simple look's load: the view already shows the bomb, which that would rebuild.
  BaseGemViewState::Load(std::move(shownGem), shownOn);  // NOLINT(bugprone-parent-virtual-call)
  Part("bomb").Get<ScaleTween>().Restart();
}

// The tween belongs to the view and would go on pulsing under its next look. It is switched off
// before the reset, which brings back the starting scale.
void SecondaryBombGemViewState::StopPulse() {
  auto& pulse = Part("bomb").Get<ScaleTween>();
  pulse.SetEnabled(false);
  pulse.ResetToBeginning();
}

void SecondaryBombGemViewState::Blow() {
  StopPulse();
  BombGemViewState::Blow();
}

void SecondaryBombGemViewState::Cleanup() {
  StopPulse();
  BombGemViewState::Cleanup();
}

void ColorBombGemViewState::SwitchFromSimple() {
  // Names the simple look's version on purpose: the virtual call would run this class's own
  // Cleanup. The wobble has to stop before the gem part is hidden.
  SimpleGemViewState::Cleanup();
  Hide("gem");
  Show("colorBomb");
}

void ColorBombGemViewState::Blow() {
  Hide("colorBomb");
  PlayOnce(Part("colorBomb_boom"));
  ShowEffect("SpecialEffects/ColorBombAfterglow", view->node());
  // Comes last, since it starts the flash whose end frees the view.
  SimpleGemViewState::Blow();
}

void ColorBombGemViewState::Cleanup() {
  Hide("colorBomb");
  SimpleGemViewState::Cleanup();
}

BaseGemViewState::Ptr ColorBombGemViewState::TransformOut() {
  const auto next = std::make_shared<SecondaryColorBombGemViewState>();
  next->TransformInFromColorBomb(*view, gem);
  return next;
}

void SecondaryColorBombGemViewState::TransformInFromColorBomb(GemView& shownOn, GemPtr shownGem) {
  // Only takes the gem over, past the simple look's load: the view already shows the colour bomb.
  BaseGemViewState::Load(std::move(shownGem), shownOn);  // NOLINT(bugprone-parent-virtual-call)
}

void CoinGemViewState::Load(GemPtr shownGem, GemView& shownOn) {
  BaseGemViewState::Load(std::move(shownGem), shownOn);
  Hide("gem");
  // The wave is made anew for each load as a child of the view, so Cleanup has to destroy it or
  // the view would keep it.
  magicWave = Instantiate(*ContentHelper::instance->Effects().boostMagicWave, &view->node());
  magicWave->position = {0, 10, 0};
}

void CoinGemViewState::Blow() {
  auto& animator = magicWave->Get<Animator>();
  animator.SetBool("isBlast", true);
  // The coin has no flash; the end of the wave's animation frees the view instead.
  animator.onCompleted.Set(this, &CoinGemViewState::FreeView);
}

void CoinGemViewState::Cleanup() { DestroyNow(magicWave); }
