/*
 * Moves `factor` between 0 and 1 each frame and shows the curve's value there through the Show of
 * the concrete tween. OnFrame first sits out the delay, then steps, and handles an end by
 * stopping, wrapping or turning round, as the style says. Play changes only the direction and the
 * enabled state, so a tween already at its end finishes again unless it is reset first.
 */
#include "engine/motion/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(PositionTween);
REGISTER_COMPONENT(ScaleTween);
REGISTER_COMPONENT(RotationTween);
REGISTER_COMPONENT(AlphaTween);
REGISTER_COMPONENT(ColorTween);

void Tween::Fields(FieldList& fields) {
  static constexpr const char* kStyleNames[] = {"once", "loop", "pingPong"};
  fields("duration", duration)("delay", delay)("curve", curve)("style", style, kStyleNames);
  fields("ignoreTimeScale", ignoreTimeScale)("removeWhenFinished", removeWhenFinished)("progress", factor);
}

void Tween::Play(float newDirection) {
  direction = newDirection;
  SetEnabled(true);
}

void Tween::ResetToBeginning() {
  factor = waited = 0;
  Show(curve(0));
}

void Tween::OnFrame() {
  const float seconds = ignoreTimeScale ? Time::kTick : Time::delta();
  // The frame that completes the delay does not move the value yet; the next one does.
  if (waited + Time::kSlack < delay) {
    waited += seconds;
    return;
  }
  // Without a duration the whole way is done in one step.
  factor += direction * (duration > 0 ? seconds / duration : 1);
  const float left = (direction > 0 ? 1 - factor : factor) * duration;
  const bool finished = style == Style::Once && left <= Time::kSlack;
  if (finished) {
    factor = direction > 0 ? 1 : 0;
  } else if (left < 0 && style == Style::Loop) {
    // Forwards 1.25 becomes 0.25, and backwards -0.25 becomes 0.75, so the excess carries over.
    factor -= std::floor(factor);
  } else if (left < 0) {
    // The excess is reflected: 1.25 becomes 0.75 on the way back. The clamp is for a step longer
    // than a whole stretch, where 2.3 would give -0.3.
    factor = std::clamp(direction > 0 ? 2 - factor : -factor, 0.f, 1.f);
    direction = -direction;
  }
  Show(curve(factor));
  if (!finished) return;
  // Disabling comes before `onFinished`, so that a handler can play the tween again without its
  // being switched off afterwards.
  SetEnabled(false);
  if (removeWhenFinished) Destroy(this);
  onFinished();
}

void PositionTween::Fields(FieldList& fields) { Tween::Fields(fields("from", from)("to", to)); }
void ScaleTween::Fields(FieldList& fields) { Tween::Fields(fields("from", from)("to", to)); }
void RotationTween::Fields(FieldList& fields) { Tween::Fields(fields("from", from)("to", to)); }
void AlphaTween::Fields(FieldList& fields) { Tween::Fields(fields("from", from)("to", to)); }
void ColorTween::Fields(FieldList& fields) { Tween::Fields(fields("from", from)("to", to)); }

Color ColorTween::value() const { return node().Get<Widget>().color; }
void ColorTween::SetValue(Color value) { node().Get<Widget>().color = value; }
