/*
 * Derives the logical screen from the window's size and an optional orientation lock; each setter
 * ends in Fit, so the two stay in step.
 */
#include "engine/Screen.h"

#include <algorithm>
#include <cmath>

void Screen::LockOrientation(ScreenOrientation fixed) {
  locked = fixed;
  Fit();
}

void Screen::AllowRotation() {
  locked.reset();
  Fit();
}

void Screen::SetWindowSize(int columns, int rows) {
  // At least 1, because Fit divides by either side.
  pixels = {std::max(columns, 1), std::max(rows, 1)};
  Fit();
}

void Screen::Fit() {
  constexpr float kNarrowest = 1.f / 2, kWidest = 3.f / 4;
  const bool portrait = locked ? locked == ScreenOrientation::Portrait : pixels.y > pixels.x;
  const float shape = portrait ? pixels.x / pixels.y : pixels.y / pixels.x;
  // A 1920 x 1080 window has shape 0.5625 and gives 1280 x 720; a square one is clamped from 1 to
  // 0.75 and gives 1280 x 960, with bars.
  const float shortSide = std::round(kLongSide * std::clamp(shape, kNarrowest, kWidest));
  logicalSize = portrait ? Vec2(shortSide, kLongSide) : Vec2(kLongSide, shortSide);
}

Transform Screen::toWindow() {
  const float scale = std::min(pixels.x / logicalSize.x, pixels.y / logicalSize.y);
  const Vec2 bars = (pixels - logicalSize * scale) / 2.f;
  return Transform::Of({bars.x, pixels.y - bars.y, 0}, 0, {scale, -scale, 1});
}
