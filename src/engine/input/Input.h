#pragma once

#include <deque>
#include <vector>

#include "platform/InputEvent.h"

// A finger on the screen this frame, in screen points.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0};
  Vec2 delta{0};  // Since the last frame.
};

// What the player does this frame, for polling, whoever takes the press.
class Input {
public:
  // A turn of the wheel shows as two fingers for one frame.
  static const std::vector<Touch>& touches();
  // The pointer is the first finger down, or the mouse.
  static bool PointerPressed();
  static bool PointerReleased();
  static bool PointerHeld();
  static Vec2 pointerPosition();

  static bool KeyPressed(Key key);
  static bool KeyReleased(Key key);
  // Hides the key from whoever asks later this frame, and tells whether it was pressed.
  static bool TakeKey(Key key);
  static const std::string& typed();

  // For the engine.
  void Push(InputEvent event) { queue.push_back(std::move(event)); }
  void BeginFrame();
  const Touch* pointer() const;
  float pinch = 1;  // The wheel's factor this frame.

private:
  // Each answers false if the event has to wait for the next frame.
  bool Apply(const TouchEvent& event);
  bool Apply(const PinchEvent& event);
  bool Apply(const KeyEvent& event);
  bool Apply(const TextEvent& event);

  std::deque<InputEvent> queue;
  std::vector<Touch> fingers;
  std::vector<Key> keys, releasedKeys;
  std::string text;
  Vec2 position{0};
  int pointerFinger = 0;
};
