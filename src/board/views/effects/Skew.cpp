/*
 * Shifts the corners of a sprite sideways each frame by an amount taken from skew. Play starts
 * either the animator's clip or a position tween, and OnFrame then deforms the corners stored at
 * enabling, not last frame's result, so the shifts don't add up. Enabling stores those corners and
 * disabling restores the start ones, which makes switching the component off and on the way to a
 * fresh start. A clip that doesn't loop ends by disabling the component, a bob by coming down to
 * its low point.
 */
#include "board/views/effects/Skew.h"

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(Skew);
REGISTER_COMPONENT(SkewRaw);

namespace {

constexpr char kPlayFlag[] = "Init";

// For a positive amount, jelly moves corners 0 and 1 left and 2 and 3 right, while bubble moves 0
// and 2 left and 1 and 3 right. A skew of 5 with skewPower 0.01 shifts each corner by 0.05.
Quad Deformed(Quad verts, Skew::AnimationType type, float amount) {
  constexpr float kJelly[] = {-1, -1, 1, 1}, kBubble[] = {-1, 1, -1, 1};
  for (std::size_t i = 0; i < verts.size(); ++i) {
    verts[i].x += amount * (type == Skew::AnimationType::Jelly ? kJelly : kBubble)[i];
  }
  return verts;
}

}  // namespace

void Skew::Fields(FieldList& fields) {
  // Both lists follow the order of their enums, so a new enumerator needs its name at the same
  // place here.
  static constexpr const char* kDrivers[] = {"animator", "animation"};
  static constexpr const char* kTypes[] = {"jelly", "bubble"};
  fields("playUse", playUse, kDrivers)("type", type, kTypes)("skew", skew)("skewPower", skewPower);
  fields("animationClip", animatorSection.animationClip)("loop", animatorSection.Loop);
  fields("useLocalOffset", animatorSection.useLocalOffset)("offsetFactor", animatorSection.offsetFactor);
  fields("tweenPosCurve", animationSection.tweenPosCurve)("effectCurve", animationSection.effectCurve);
  fields("toPositionOffset", animationSection.toPositionOffset)("duration", animationSection.duration);
  fields("accuracy", animationSection.accuracy);
}

void Skew::OnCreate() {
  if (playUse != AnimationComponent::Animator) return;
  if (!node().Find<Animator>()) {
    Log::Error("Please first add Animator Component and set Animator Runtime Controller");
  } else if (animatorSection.animationClip.empty()) {
    Log::Error("Please set inspector value for Animation Clip in 'Animator Section' ");
  } else {
    animator = node().Find<Animator>();
  }
  if (!animator) SetEnabled(false);
}

void Skew::OnEnable() { origVerts = node().Get<Sprite>().cornerOffsets; }

void Skew::OnDisable() {
  if (const Ref<Sprite> sprite = node().Find<Sprite>(); sprite && needResetToStartVerts)
    sprite->cornerOffsets = startVerts;
  origVerts = startVerts;
  isPlaying = false;
  if (animator) animator->SetBool(kPlayFlag, false);
}

void Skew::Play() {
  if (isPlaying || !IsActiveAndEnabled()) return;
  if (playUse == AnimationComponent::Animation) {
    StartBob();
  } else if (animator) {
    animator->SetBool(kPlayFlag, true);
    animator->Play(animatorSection.animationClip);
  } else {
    return;
  }
  isPlaying = true;
}

void Skew::Replay() {
  // Disabling clears isPlaying, without which Play would return at once, and restores the corners
  // that enabling then stores.
  SetEnabled(false);
  SetEnabled(true);
  Play();
}

void Skew::StartBob() {
  // The tween is made once and keeps the position of the first bob as its low end; later bobs only
  // switch it on again.
  if (!tweenPosition) {
    tweenPosition = node().Add<PositionTween>();
    tweenPosition->from = node().position;
    tweenPosition->to = node().position + animationSection.toPositionOffset;
    tweenPosition->style = Tween::Style::PingPong;
    tweenPosition->duration = animationSection.duration;
    tweenPosition->curve = animationSection.tweenPosCurve;
  }
  tweenPosition->SetEnabled(true);
  isAnimationSectionPlay = true;
}

void Skew::Stop() {
  if (playUse == AnimationComponent::Animation) {
    isAnimationSectionPlay = false;
  } else {
    SetEnabled(false);
  }
}

void Skew::OnFrame() {
  if (!isPlaying) return;
  node().Get<Sprite>().cornerOffsets = Deformed(origVerts, type, skew * skewPower);
  type == AnimationType::Jelly ? UpdateJelly() : UpdateBubble();
}

void Skew::OnAfterFrame() {
  if (animatorSection.useLocalOffset) node().position *= animatorSection.offsetFactor;
}

void Skew::UpdateJelly() {
  if (!animator || animatorSection.Loop) return;
  // The state is checked as well as the time, which may still belong to whatever played before the
  // clip.
  if (animator->stateName() == animatorSection.animationClip && animator->normalizedTime() >= 1) Stop();
}

void Skew::UpdateBubble() {
  if (!tweenPosition) return;
  animDelay += Time::delta();
  // The low point has some slack: from.y 0, an offset of 20 and accuracy 20 put ground at 1.
  const float ground = tweenPosition->from.y + animationSection.toPositionOffset.y / animationSection.accuracy;
  const float y = node().position.y;
  if (!isAnimationSectionPlay && y <= ground) {
    tweenPosition->SetEnabled(false);
    isPlaying = false;
    animDelay = 0;
    return;
  }
  // A bob starts at its low end, so the delay keeps that start from counting as a touch: with
  // duration 0.4 the tween is on its way back by then.
  const bool touchDue = isAnimationSectionPlay ? y < ground && animDelay > animationSection.duration
                                               : animDelay > 2 * animationSection.duration;
  if (touchDue && !touch.running()) touch = Run(BubbleTouch());
}

Task Skew::BubbleTouch() {
  for (float t = 0; t < 1; t += Time::delta() / animationSection.duration) {
    skew = animationSection.effectCurve(t);
    co_await NextFrame();
  }
  // The loop ends without sampling t = 1, so the curve's end value is set here.
  skew = animationSection.effectCurve(1);
}

void SkewRaw::Fields(FieldList& fields) { fields("skew", skew); }

void SkewRaw::Play() { node().Get<Animator>().SetBool(kPlayFlag, true); }

void SkewRaw::OnFrame() {
  if (Input::KeyPressed(Key::P)) Play();
  // Deforms from zero offsets, so whatever offsets the sprite had are overwritten; a skew of 50
  // shifts each corner by 0.5.
  node().Get<Sprite>().cornerOffsets = Deformed({}, Skew::AnimationType::Jelly, skew / 100);
  auto& animator = node().Get<Animator>();
  if (animator.stateName() == "IdleGem" && animator.normalizedTime() > 0.99f) animator.SetBool(kPlayFlag, false);
}
