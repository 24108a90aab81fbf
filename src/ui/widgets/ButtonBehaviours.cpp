/*
 * Small behaviours that are added to a node to give it a press animation, a click sound, an icon
 * that follows a toggle, or dragging.
 */
#include "ui/widgets/ButtonBehaviours.h"

#include "engine/motion/Tween.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "ui/widgets/InterfaceSound.h"

REGISTER_COMPONENT(ButtonAnimation);
REGISTER_COMPONENT(ButtonSound);
REGISTER_COMPONENT(ToggleSwitcher);
REGISTER_COMPONENT(DragComponent);

void ButtonAnimation::OnPointerPress(bool pressed) {
  constexpr Vec3 kPressedScale{0.9f, 0.9f, 1};
  constexpr float kSeconds = 0.15f;
  // The resting size is read only when no wobble is under way. A quick second press would
  // otherwise take a half-shrunk size for it, and the button would get smaller with each press.
  if (pressed && !wobble) restScale = node().scale;
  wobble = TweenTo<ScaleTween>(node(), pressed ? restScale * kPressedScale : restScale, kSeconds,
                               {{0, 0}, {0.333f, 1.2f}, {0.666f, 0.8f}, {1, 1}});
}

void ButtonSound::OnPointerPress(bool pressed) {
  if (pressed) PlayInterfaceSound("click");
}

void ToggleSwitcher::Fields(FieldList& fields) {
  fields("activeSpriteName", activeSpriteName, Asset::Sprite);
  fields("nonactiveSpriteName", nonactiveSpriteName, Asset::Sprite);
}

void ToggleSwitcher::OnFirstFrame() {
  toggle = node().Get<Toggle>();
  icon = node().Child("Icon").Get<Sprite>();
  toggle->onChange.Add(this, &ToggleSwitcher::UpdateIcon);
  // Draws the starting state, as the subscription alone would leave the icon unchanged until the
  // toggle first changes.
  UpdateIcon();
}

void ToggleSwitcher::UpdateIcon() { icon->SetSprite(toggle->value() ? activeSpriteName : nonactiveSpriteName); }
