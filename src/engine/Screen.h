#pragma once

#include <optional>

#include "base/Math.h"

enum class ScreenOrientation { Landscape, Portrait };

// The logical screen: its long side is 1280 and its shape lies between 4:3 and 2:1, whatever the window's size.
// Screen points are in its units, from the bottom left. The interface has the same units, from the centre.
class Screen {
public:
  static constexpr float kLongSide = 1280;

  static Vec2 size() { return logicalSize; }
  static int width() { return static_cast<int>(logicalSize.x); }
  static int height() { return static_cast<int>(logicalSize.y); }
  static bool IsPortrait() { return logicalSize.y > logicalSize.x; }
  static ScreenOrientation orientation() {
    return IsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
  }

  // While locked, a window of the other shape shows the game between bars.
  static void LockOrientation(ScreenOrientation fixed);
  static void AllowRotation();

  // For the engine and the back ends.
  static void SetWindowSize(int columns, int rows);
  static Vec2 windowSize() { return pixels; }
  // From screen points to window pixels, which count from the top left.
  static Transform toWindow();

private:
  static void Fit();

  static inline Vec2 pixels{1280, 720}, logicalSize{1280, 720};
  static inline std::optional<ScreenOrientation> locked;
};
