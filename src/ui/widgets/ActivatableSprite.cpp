/*
 * Builds a dull look on the first frame and, on request, a bright one that moves and grows to its
 * final place. Activate waits out the timeout, then ActivateDelayed creates the bright look and
 * starts its tweens. The creation has to come first, because the tweens work on
 * spriteEnabledInstance.
 */
#include "ui/widgets/ActivatableSprite.h"

#include "app/view/ViewHelpers.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(ActivatableSprite);

void ActivatableSprite::Fields(FieldList& fields) {
  fields("spriteDisabled", spriteDisabled)("spriteDisabledDepth", spriteDisabledDepth);
  fields("spriteDisabledScale", spriteDisabledScale)("spriteDisabledPosition", spriteDisabledPosition);
  fields("spriteEnabled", spriteEnabled)("spriteEnabledDepth", spriteEnabledDepth);
  fields("spriteEnabledScaleOriginal", spriteEnabledScaleOriginal)("spriteEnabledScaleFinal", spriteEnabledScaleFinal);
  fields("spriteEnabledPositionOriginal", spriteEnabledPositionOriginal);
  fields("spriteEnabledPositionFinal", spriteEnabledPositionFinal);
  fields("activateTimeoutDuration", activateTimeoutDuration)("animationDuration", animationDuration);
}

void ActivatableSprite::Activate() {
  After("ActivateDelayed", activateTimeoutDuration, [this] { ActivateDelayed(); });
}

void ActivatableSprite::ActivateDelayed() {
  CreateSpriteEnabled();
  AnimateSpriteEnabled();
}

void ActivatableSprite::CreateSpriteEnabled() {
  // The reference follows the newest bright look only. An earlier one stays under this node, but
  // later tweens no longer reach it.
  spriteEnabledInstance =
      CreateLook(spriteEnabled, spriteEnabledPositionOriginal, spriteEnabledScaleOriginal, spriteEnabledDepth);
}

void ActivatableSprite::CreateSpriteDisabled() {
  spriteDisabledInstance = CreateLook(spriteDisabled, spriteDisabledPosition, spriteDisabledScale, spriteDisabledDepth);
}

// Both looks are made here, so the fields of this component override the position, scale, rotation
// and depth in the prefab. The prefab needs a Widget on its root to take the depth.
Node& ActivatableSprite::CreateLook(const Prefab& look, Vec3 position, Vec3 scale, int depth) {
  Node& made = TemplateHelper::InstantiatePrefab(*look, &node(), true);
  made.position = position;
  made.scale = scale;
  made.rotation = 0;
  made.Get<Widget>().depth = depth;
  return made;
}

// Both tweens get the same duration and start together, so the look reaches its place and its size
// at the same moment.
void ActivatableSprite::AnimateSpriteEnabled() {
  AnimateSpriteEnabledPosition();
  AnimateSpriteEnabledScale();
}

void ActivatableSprite::AnimateSpriteEnabledPosition() {
  TweenTo<PositionTween>(*spriteEnabledInstance, spriteEnabledPositionFinal, animationDuration);
}

void ActivatableSprite::AnimateSpriteEnabledScale() {
  TweenTo<ScaleTween>(*spriteEnabledInstance, spriteEnabledScaleFinal, animationDuration);
}
