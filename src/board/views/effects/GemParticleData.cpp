/*
 * Throws a sprite up and sideways, lets it fall and fades it, counting in steps instead of
 * seconds. Load sets the start and random speeds; Process then moves it one step per call until it
 * returns true.
 */
#include "board/views/effects/GemParticleData.h"

#include "app/util/Random.h"
#include "engine/sprites/Sprite.h"

void GemParticleData::Load(Sprite& sprite, OnDone whenDone) {
  sp = sprite;
  onDone = std::move(whenDone);
  origX = static_cast<int>(sprite.node().position.x);
  origY = static_cast<int>(sprite.node().position.y);
  speedX = static_cast<float>(Quorvel::Random::Range(-30, 30));
  speedY = static_cast<float>(Quorvel::Random::Range(-20, 0));
  accX = speedX > 0 ? -2 : 2;
  accY = 3;
  dx = dy = 0;
  timeout = 15;
}

bool GemParticleData::Process() {
  constexpr float kDepth = -5, kFadePerStep = 0.05f;
  if (!sp) return false;
  if (speedX != 0) speedX += accX;
  // Braking must not turn into reversing: 7 goes to 5, 3, 1 and then -1, which is set to 0.
  if (speedX * accX > 0) speedX = 0;
  speedY += accY;
  dx += speedX;
  dy += speedY;
  // `dy` counts downwards, so it is negated here.
  sp->node().position = Vec3(origX, origY, kDepth) + Vec3(dx, -dy, 0);
  if (timeout <= 0) {
    // The sprite is let go before the action runs. With a timeout of 15 this is the 16th call, and
    // 15 fades have taken 0.75 off the alpha.
    Call(onDone, *std::exchange(sp, nullptr), origX, origY, *this);
    return true;
  }
  --timeout;
  sp->color.a -= kFadePerStep;
  return false;
}
