#pragma once

#include "engine/scene/Node.h"

// Makes the gem sprite on its node flicker as a wisp of the gem's colour, until it is first disabled.
class sk2dSpriteAnimatorChanger : public Component {
public:
  static constexpr int maxSpritesCount = 34;
  static constexpr float frameTime = 0.05f;

  void ChangeSprite();

protected:
  void OnFirstFrame() override;
  void OnDisable() override;

private:
  int number = 1;
};
