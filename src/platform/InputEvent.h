#pragma once

#include <string>
#include <variant>

#include "base/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended };
enum class Key { Back, Backspace, Enter, P, LeftControl, LeftAlt, LeftShift };

// Positions are window pixels from the top left. The mouse is finger 0.
struct TouchEvent {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
};

// A turn of the wheel, as the factor by which two fingers would have spread.
struct PinchEvent {
  float factor = 1;
  Vec2 position{0};
};

struct KeyEvent {
  Key key = Key::Back;
  bool down = true;
};

struct TextEvent {
  std::string text;
};

using InputEvent = std::variant<TouchEvent, PinchEvent, KeyEvent, TextEvent>;
