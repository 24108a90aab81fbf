/*
 * Shows a button's state on its face, by a special sprite or by dimming. Enabling, presses and a
 * new normal sprite lead to ShowState, which works the look out from the fields. `Toggle` adds a
 * value and a checkmark on top.
 */
#include "engine/ui/Button.h"

#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);

void Button::Fields(FieldList& fields) {
  Collider::Fields(fields);
  fields("face", face)("isEnabled", interactive);
  fields("pressedSprite", pressedSprite, Asset::Sprite)("disabledSprite", disabledSprite, Asset::Sprite);
}

void Button::SetIsEnabled(bool on) {
  interactive = on;
  ShowState(false);
}

void Button::SetNormalSprite(std::string name) {
  normalSprite = std::move(name);
  // Makes ShowState put this name on the face instead of reading the old one back.
  swapped = true;
  ShowState(false);
}

void Button::OnEnable() { ShowState(false); }

void Button::OnPointerPress(bool pressed) {
  if (!pressedSprite.empty()) ShowState(pressed);
}

void Button::ShowState(bool pressed) {
  constexpr Color kDimmed{0.62f, 0.6f, 0.68f};
  if (!face) face = node().FindBelow<Sprite>();
  if (!face) return;
  const std::string special = !interactive ? disabledSprite : pressed ? pressedSprite : "";
  // While nothing is swapped in, the face itself tells the normal sprite, even one set from
  // outside.
  if (!swapped) normalSprite = face->spriteName();
  if (swapped || !special.empty()) face->SetSprite(special.empty() ? normalSprite : special);
  swapped = !special.empty();
  const bool dim = !interactive && disabledSprite.empty();
  // The colour is written only when dimming flips, so a tint set in between lasts.
  if (std::exchange(dimmed, dim) != dim) face->color = (dim ? kDimmed : Color()).WithAlpha(face->color.a);
}

void Toggle::Fields(FieldList& fields) {
  Button::Fields(fields);
  fields("value", on)("checkmark", checkmark);
}

void Toggle::SetValue(bool newValue) {
  // Done even without a change, so OnEnable can bring the checkmark into line without raising
  // `onChange`.
  if (checkmark) checkmark->SetActive(newValue);
  if (std::exchange(on, newValue) != newValue) onChange(newValue);
}

void Toggle::OnEnable() {
  Button::OnEnable();
  SetValue(on);
}
