#pragma once

#include "engine/input/Collider.h"

class ScrollView;

// Turns the first finger into presses, drags and clicks on whatever it touches.
class Pointer {
public:
  // The PointerHandlers of this node get every press, drag, release and click that no collider takes.
  static inline Ref<Node> fallThrough;

  // The collider that would take a press at this screen point.
  static Ref<Collider> HitTest(Vec2 screenPoint);
  // The collider under the finger's press, until the release has been handled.
  static Ref<Collider> pressedCollider();

  void Dispatch();

private:
  void Press(Vec2 point);
  void Drag(Vec2 point, Vec2 delta);
  void Release(Vec2 point);
  template <class... Args>
  void Tell(void (PointerHandler::*method)(Args...), Event<Args...> Collider::* event, Args... args);

  Ref<Node> target;
  Ref<Collider> collider;
  Ref<ScrollView> scrollView;
  Vec2 pressedAt{0};
  bool fellThrough = false, dragged = false;
};
