/*
 * Keeps a value between 0 and 1 and shows it by a thumb, a bar or both. The pointer's place on the
 * track becomes a value in FollowPointer, which passes through SetValue like one set by code. Show
 * then redraws from the stored amount.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(Slider);

void Slider::Fields(FieldList& fields) { fields("value", amount)("foreground", foreground)("thumb", thumb); }

void Slider::SetValue(float newValue) {
  const float before = std::exchange(amount, std::clamp(newValue, 0.f, 1.f));
  Show();
  // Compared after clamping: setting 1.5 on a full slider raises nothing.
  if (amount != before) onChange(amount);
}

void Slider::Show() {
  if (!thumb && !foreground) return;
  const Rect track = node().Get<Widget>().box();
  if (thumb) thumb->position.x = track.At({amount, 0}).x;
  if (!foreground) return;
  // A sprite that is not sliced keeps its size and is partly filled instead.
  if (!foreground->frame() || !foreground->frame()->IsSliced()) {
    foreground->fill = amount;
    return;
  }
  // A sliced bar keeps its round ends: it is never shorter than it is high.
  foreground->SetEnabled(amount > 0);
  // Held at its left end, the bar grows to the right only.
  foreground->pivot = Side::Left;
  foreground->node().position.x = track.min.x;
  foreground->size.x = std::max(track.width() * amount, foreground->height());
}

void Slider::OnPointerPress(bool pressed) {
  if (pressed) FollowPointer();
}

void Slider::FollowPointer() {
  const Rect track = node().Get<Widget>().box();
  // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75.
  SetValue((NodeToScreen(node()).Inverse().Apply(Input::pointerPosition()).x - track.min.x) / track.width());
}
