/*
 * Each frame Dispatch reads Input and turns the wheel into scrolling, and the pointer's touch into
 * Press, Drag and Release. Press fixes the collider, the target node and the scroll view for the
 * whole gesture, and the later steps go to these even when the finger has moved off them. Handlers
 * and collider events are both reached through Tell, and Release ends by clearing all of this
 * state.
 */
#include "engine/input/Pointer.h"

#include "base/Service.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Survey.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr float kDragThreshold = 12;

bool TakesInput(const Sighting& sighting, const Collider& collider) {
  if (!sighting.interface) return collider.HasListeners();
  return sighting.layer == Layer::Overlay || !UICamera::current || UICamera::current->eventMask.Has(sighting.layer);
}

}  // namespace

Ref<Collider> Pointer::HitTest(Vec2 screenPoint) {
  const std::vector<Sighting> sightings = Survey(Component::Role::Collider);
  // The survey is walked from its end, so the last entry that takes input and covers the point
  // wins. One that fails TakesInput is passed over and blocks nothing.
  for (auto sighting = sightings.rbegin(); sighting != sightings.rend(); ++sighting) {
    auto& candidate = static_cast<Collider&>(*sighting->component);
    if (TakesInput(*sighting, candidate) && candidate.Covers(*sighting, screenPoint)) return candidate;
  }
  return nullptr;
}

Ref<Collider> Pointer::pressedCollider() { return Service<Pointer>().collider; }

void Pointer::Dispatch() {
  const Input& input = Service<Input>();
  if (input.pinch != 1) {
    const Ref<Collider> hovered = HitTest(Input::pointerPosition());
    if (const Ref<ScrollView> view = hovered ? hovered->node().FindAbove<ScrollView>() : nullptr)
      view->Wheel(input.pinch < 1 ? 1 : -1);
  }
  const Touch* touch = input.pointer();
  if (!touch) return;
  if (touch->phase == TouchPhase::Began) Press(touch->position);
  // A touch that ends can carry a last movement, which has to count as a drag before Release
  // decides on the click.
  if (touch->delta != Vec2(0)) Drag(touch->position, touch->delta);
  if (touch->phase == TouchPhase::Ended) Release(touch->position);
}

template <class... Args>
void Pointer::Tell(void (PointerHandler::*method)(Args...), Event<Args...> Collider::* event, Args... args) {
  if (!target) return;
  for (const Ref<Component>& component : target->FindAll<Component>()) {
    auto* handler = dynamic_cast<PointerHandler*>(component.get());
    if (handler && component->IsActiveAndEnabled()) Guarded([&] { (handler->*method)(args...); });
  }
  // The collider is null when the press went to `fallThrough`, which has handlers but no collider
  // events.
  if (collider) (collider.get()->*event)(args...);
}

void Pointer::Press(Vec2 point) {
  collider = HitTest(point);
  fellThrough = !collider;
  // A collider that does not respond leaves no target, so Tell stays silent, yet the scroll view
  // above it is still grabbed.
  target = fellThrough ? fallThrough.get() : collider->Responds() ? &collider->node() : nullptr;
  scrollView = collider ? collider->node().FindAbove<ScrollView>() : nullptr;
  pressedAt = point;
  dragged = false;
  if (scrollView) scrollView->Grab();
  Tell(&PointerHandler::OnPointerPress, &Collider::onPress, true);
}

void Pointer::Drag(Vec2 point, Vec2 delta) {
  const bool wasDragged = std::exchange(dragged, dragged || glm::distance(point, pressedAt) > kDragThreshold);
  // On crossing the threshold the view gets the whole way since the press: three steps of 5 in a
  // line give it nothing, nothing and then 15.
  if (scrollView && dragged) scrollView->Drag(wasDragged ? delta : point - pressedAt);
  Tell(&PointerHandler::OnPointerDrag, &Collider::onDrag, delta);
}

void Pointer::Release(Vec2 point) {
  if (scrollView) scrollView->Release();
  // A button shrinks under the finger, so what counts is that it is still within reach, wherever the press was.
  const Ref<Collider> under = HitTest(point);
  // This is worked out before the handlers hear of the release, since they may move or disable
  // what the ray would hit.
  const bool reachable =
      collider && collider->Responds() &&
      (under == collider || HitTest(NodeToScreen(collider->node()).Apply(collider->box().center())) == collider);
  const bool clicked = !dragged && (fellThrough ? !under : reachable);
  Tell(&PointerHandler::OnPointerPress, &Collider::onPress, false);
  if (clicked) Tell(&PointerHandler::OnPointerClick, &Collider::onClick);
  *this = {};
}
