/*
 * Turns the queue of platform events into one frame's picture of fingers, keys, text and wheel,
 * which the static getters read from the shared Input. BeginFrame ages the last picture, then
 * feeds the queue in order to the matching Apply. The first event that has to wait stays at the
 * front and holds back all that is behind it, so the order of events survives from frame to frame.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Service.h"
#include "engine/Screen.h"

namespace {

constexpr int kWheelFinger = -1;
constexpr float kWheelFingerReach = 200;

Vec2 ToScreen(Vec2 windowPoint) { return Screen::toWindow().Inverse().Apply(windowPoint); }

}  // namespace

const std::vector<Touch>& Input::touches() { return Service<Input>().fingers; }
bool Input::PointerPressed() { return PointerHeld() && Service<Input>().pointer()->phase == TouchPhase::Began; }
bool Input::PointerReleased() { return Service<Input>().pointer() && !PointerHeld(); }
Vec2 Input::pointerPosition() { return Service<Input>().position; }
bool Input::KeyPressed(Key key) { return Contains(Service<Input>().keys, key); }
bool Input::KeyReleased(Key key) { return Contains(Service<Input>().releasedKeys, key); }
bool Input::TakeKey(Key key) { return RemoveFirst(Service<Input>().keys, key); }
const std::string& Input::typed() { return Service<Input>().text; }

bool Input::PointerHeld() {
  const Touch* touch = Service<Input>().pointer();
  return touch && touch->phase != TouchPhase::Ended;
}

// The result points into `fingers`, so it holds only until the next BeginFrame.
const Touch* Input::pointer() const {
  const auto touch = std::ranges::find(fingers, pointerFinger, &Touch::finger);
  return touch == fingers.end() ? nullptr : &*touch;
}

void Input::BeginFrame() {
  std::erase_if(fingers,
                [](const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.finger == kWheelFinger; });
  for (Touch& touch : fingers) touch = {touch.finger, TouchPhase::Stationary, touch.position, Vec2(0)};
  keys.clear();
  releasedKeys.clear();
  text.clear();
  pinch = 1;
  while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front()))
    queue.pop_front();
  if (pointer()) position = pointer()->position;
}

// A finger goes through at most one phase a frame, so that the quickest tap is still a press and then a release.
bool Input::Apply(const TouchEvent& event) {
  const Vec2 point = ToScreen(event.position);
  const auto touch = std::ranges::find(fingers, event.finger, &Touch::finger);
  if (pinch != 1) return false;
  if (touch == fingers.end()) {
    if (event.phase != TouchPhase::Began) return true;
    // Only a finger that lands on an empty list becomes the pointer. One that is already down does
    // not take over when the first lifts.
    if (fingers.empty()) pointerFinger = event.finger;
    fingers.push_back({event.finger, TouchPhase::Began, point, Vec2(0)});
    return true;
  }
  // Moves within one frame merge: going from x 10 to 14 and then to 19 gives a delta of 4 + 5 = 9.
  // A release in the same frame as its press waits for the next.
  if (touch->phase != TouchPhase::Stationary && touch->phase != event.phase) return false;
  if (event.phase == TouchPhase::Began) return true;
  *touch = {event.finger, event.phase, point, touch->delta + point - touch->position};
  return true;
}

bool Input::Apply(const PinchEvent& event) {
  if (pinch != 1) return false;
  if (!fingers.empty() || event.factor == 1) return true;
  pinch = event.factor;
  position = ToScreen(event.position);
  for (const float side : {-1.f, 1.f}) {
    const Vec2 reach(side * kWheelFingerReach, 0);
    // With a factor of 1.5 the right finger stands 300 from the pointer with a delta of 100, as if
    // it had come from 200.
    fingers.push_back({kWheelFinger, TouchPhase::Moved, position + reach * pinch, reach * (pinch - 1)});
  }
  return true;
}

bool Input::Apply(const KeyEvent& event) {
  // There is one key event a frame. Text may still join the key before it, but a key that follows
  // text waits.
  if (!keys.empty() || !releasedKeys.empty() || !text.empty()) return false;
  (event.down ? keys : releasedKeys).push_back(event.key);
  return true;
}

bool Input::Apply(const TextEvent& event) {
  text += event.text;
  return true;
}
