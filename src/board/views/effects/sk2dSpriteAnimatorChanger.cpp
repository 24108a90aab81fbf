/*
 * Steps the sprite through numbered pictures on a repeating call, from a random start, and removes
 * itself when disabled.
 */
#include "board/views/effects/sk2dSpriteAnimatorChanger.h"

#include <fmt/format.h>

#include "board/views/GemView.h"
#include "engine/EngineRandom.h"
#include "engine/sprites/Sprite.h"
#include "level/gems/GemData.h"

void sk2dSpriteAnimatorChanger::OnFirstFrame() {
  number = EngineRandom::Range(1, maxSpritesCount);
  Every("ChangeSprite", frameTime, frameTime, [this] { ChangeSprite(); });
}

void sk2dSpriteAnimatorChanger::ChangeSprite() {
  const int id = node().FindAbove<GemView>()->gem->colorId();
  node().Get<Sprite>().SetSprite(fmt::format("wisp_{}{:04}", id, number));
  // Keeps the number within 1 to 34: 33 is followed by 34, and 34 by 1.
  number = number % maxSpritesCount + 1;
}

void sk2dSpriteAnimatorChanger::OnDisable() {
  CancelCalls();
  SetEnabled(false);
  Destroy(this);
}
