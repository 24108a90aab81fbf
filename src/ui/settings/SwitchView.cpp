/*
 * Draws a switch in the state it is given and passes presses on to its owner; it does not remember
 * the state, so the owner has to call Show after each change.
 */
#include "ui/settings/SwitchView.h"

#include "base/Text.h"
#include "engine/input/Collider.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"

REGISTER_COMPONENT(SwitchView);

void SwitchView::Fields(FieldList& fields) {
  fields("knob", knob)("track", track)("caption", caption)("icon", icon)("travel", travel);
}

void SwitchView::Show(bool on) {
  constexpr float kCaptionShift = 15;
  const float side = on ? 1 : -1;
  knob->SetSprite(on ? "btn01_01" : "btn01_02");
  knob->node().position = {side * travel, 0, 0};
  // Cancels the knob's own shift: with a travel of 30 the knob sits at 30 and its touch area at
  // -30 from it, which is the middle of the track.
  knob->node().Get<Collider>().center.x = -side * travel;
  track->SetSprite(on ? "btn02_01" : "btn02_02");
  caption->SetKey(on ? "on" : "off");
  caption->node().position = {-side * kCaptionShift, 0, 0};
  // Repeating a state is harmless: "bell_on" holds no "off" to replace when shown as on.
  if (icon) icon->SetSprite(Text::Replace(icon->spriteName(), on ? "off" : "on", on ? "on" : "off"));
}

void SwitchView::OnPress(const Object* owner, Action flip) {
  knob->node().Get<Collider>().OnPressDown(owner, std::move(flip));
}
