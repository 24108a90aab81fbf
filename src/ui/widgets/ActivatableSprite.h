#pragma once

#include "engine/templates/Templates.h"

// A decoration that shows a dull look, and on request lets a bright one fly in over it.
class ActivatableSprite : public Component {
public:
  void Fields(FieldList& fields) override;

  // Each call adds a bright look, after the timeout.
  void Activate();
  void ActivateDelayed();
  void CreateSpriteEnabled();
  void CreateSpriteDisabled();
  void AnimateSpriteEnabled();
  void AnimateSpriteEnabledPosition();
  void AnimateSpriteEnabledScale();

  Ref<Node> spriteDisabledInstance, spriteEnabledInstance;

protected:
  void OnFirstFrame() override { CreateSpriteDisabled(); }

private:
  Node& CreateLook(const Prefab& look, Vec3 position, Vec3 scale, int depth);

  Prefab spriteDisabled, spriteEnabled;
  Vec3 spriteDisabledScale{1}, spriteDisabledPosition{0};
  Vec3 spriteEnabledScaleOriginal{1}, spriteEnabledScaleFinal{1};
  Vec3 spriteEnabledPositionOriginal{0}, spriteEnabledPositionFinal{0};
  int spriteDisabledDepth = 0, spriteEnabledDepth = 0;
  float activateTimeoutDuration = 0, animationDuration = 0;
};
