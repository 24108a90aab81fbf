/*
 * Moves the content along one axis by drag, wheel or spring. Grab, Drag and Release follow the
 * pointer, and OnFrame measures its speed and steps the spring towards `target`. While a target is
 * set the content is gliding; SetOffset drops it, and Move leaves it alone. Offsets are positions
 * of the content, so scrolling towards the right or the bottom makes them smaller or larger
 * respectively.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kGlideTicks = 14;  // A flick carries on for as far as it would go in this many ticks.
// The share of a drag that still counts beyond an end: a step of 10 moves the content by 4.
constexpr float kPullPastEnd = 0.4f;
constexpr float kWheelStep = 120;
constexpr float kAtRest = 0.5f;
constexpr float kFarAway = 1e9f;

}  // namespace

void ScrollView::Fields(FieldList& fields) {
  fields("content", content)("axis", axis, kAxisNames)("bounded", bounded)("snaps", snaps)("springStrength",
                                                                                           springStrength);
}

void ScrollView::SetOffset(float newOffset) {
  target.reset();
  Move(newOffset);
}

void ScrollView::Move(float newOffset) {
  // The spring uses this directly, since SetOffset would end the glide at its first step.
  if (std::exchange(content->position[axisIndex()], newOffset) != newOffset) onMoved();
}

// The far value is clamped to the end itself: the highest offset shows the left end, the lowest
// the top.
void ScrollView::ResetPosition() { SetOffset(!bounded ? 0 : Clamped(axis == Axis::Horizontal ? kFarAway : -kFarAway)); }

void ScrollView::SpringTo(float newOffset) { target = newOffset; }

float ScrollView::OffsetCentering(const Node& item) const {
  Vec2 place(0);
  // Climbs from the item to this node, turning its origin into this node's space on the way.
  for (const Node* step = &item; step && step != &node(); step = step->parent()) place = step->toParent().Apply(place);
  return offset() + (node().Get<Panel>().clipCenter - place)[axisIndex()];
}

Ref<Node> ScrollView::centeredChild() const { return ChildCenteredAt(target.value_or(offset())); }

Ref<Node> ScrollView::ChildCenteredAt(float wanted) const {
  const auto distance = [&](const Node& child) { return std::abs(OffsetCentering(child) - wanted); };
  Ref<Node> nearest;
  for (const auto& child : content->childList()) {
    if (child->IsActive() && (!nearest || distance(*child) < distance(*nearest))) nearest = *child;
  }
  return nearest;
}

// The bounds already include the present offset. With a view from 0 to 100 and content from 0 to
// 300 at offset 0, the result lies between -200 and 0.
float ScrollView::Clamped(float wanted) const {
  if (!bounded) return wanted;
  const Rect view = node().Get<Panel>().clipBox(), bounds = WidgetBounds(*content, node());
  const float lowest = offset() + (view.max - bounds.max)[axisIndex()],
              highest = offset() + (view.min - bounds.min)[axisIndex()];
  // The content is shorter than the view, so the limits cross; it then rests at the left or the
  // top.
  if (lowest > highest) return axis == Axis::Horizontal ? highest : lowest;
  return std::clamp(wanted, lowest, highest);
}

void ScrollView::Grab() {
  held = true;
  moved = false;
  velocity = draggedThisFrame = 0;
}

void ScrollView::Drag(Vec2 screenDelta) {
  if (!held || !enabled()) return;
  if (!std::exchange(moved, true)) onDragStarted();
  const Transform toLocal = node().toWorld().Inverse();
  // The difference of two mapped points leaves scale and rotation but drops the node's position.
  const float step = (toLocal.Apply(screenDelta) - toLocal.Apply(Vec2(0)))[axisIndex()];
  draggedThisFrame += step;
  SetOffset(offset() + (Clamped(offset() + step) == offset() + step ? step : step * kPullPastEnd));
}

void ScrollView::Release() {
  held = false;
  // A press without a drag starts no glide and leaves a running spring to go on.
  if (!std::exchange(moved, false)) return;
  // At 10 a frame the content aims 140 further on, and the ends or a snapping child then correct
  // that.
  const float coast = offset() + velocity * kGlideTicks;
  const Ref<Node> child = snaps ? ChildCenteredAt(coast) : nullptr;
  SpringTo(child ? OffsetCentering(*child) : Clamped(coast));
  onDragFinished();
}

void ScrollView::Wheel(int notches) {
  if (!enabled()) return;
  // Counts from where the spring is heading, so quick notches add up.
  const float from = target.value_or(offset()),
              direction = static_cast<float>(axis == Axis::Horizontal ? -notches : notches);
  if (!snaps) {
    SpringTo(Clamped(from + direction * kWheelStep));
    return;
  }
  std::optional<float> next;
  for (const auto& child : content->childList()) {
    const float stop = OffsetCentering(*child), ahead = (stop - from) * direction;
    // More than 1 ahead skips the child already in the middle; of the rest, the nearest in that
    // direction wins.
    if (child->IsActive() && ahead > 1 && (!next || ahead < (*next - from) * direction)) next = stop;
  }
  if (next) SpringTo(*next);
}

void ScrollView::OnFrame() {
  // Averages in the latest frame, so holding still before letting go fades the speed: 20, 10, 5.
  if (held) velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0), 0.5f);
  if (!target) return;
  if (std::abs(*target - offset()) > kAtRest) {
    // The share is capped at 1, so a strong spring cannot overshoot.
    Move(Lerp(offset(), *target, std::min(springStrength * Time::kTick, 1.f)));
    return;
  }
  // Lands exactly and clears the target before `onStopped`, so a listener can start a new glide.
  SetOffset(*target);
  onStopped();
}
