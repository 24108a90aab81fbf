#include "ui/windows/WindowAnimation.h"

#include "engine/Screen.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(WindowAnimationFade);
REGISTER_COMPONENT(WindowAnimationSlide);

namespace {

constexpr float kFadeSeconds = 0.15f, kSlideInSeconds = 0.3f, kSlideOutSeconds = 0.15f;

}  // namespace

void WindowAnimationFade::Open(Action completeDelegate) {
  fadeIn = TweenTo<AlphaTween>(node(), 1, kFadeSeconds);
  fadeIn->onFinished.Add(this, [completeDelegate] { Call(completeDelegate); });
}

void WindowAnimationFade::Close(Action completeDelegate) {
  TweenTo<AlphaTween>(node(), 0, kFadeSeconds).onFinished.Add(this, [completeDelegate] { Call(completeDelegate); });
}

void WindowAnimationFade::SetHidden(bool hidden) {
  if (!fadeIn) return;
  fadeIn->from = 0;
  fadeIn->to = hidden ? 0 : 1;
}

void WindowAnimationSlide::Fields(FieldList& fields) { fields("isHorizontal", isHorizontal); }

// The positions are those of the window's top left corner, whatever point of its box the window's node stands for.
void WindowAnimationSlide::UpdatePositions() {
  constexpr float kPartShown = 0.84f;
  const Vec2 scale(node().scale);
  const Rect bounds = WidgetBounds(node());
  const Vec2 size = bounds.size() * scale, corner = Vec2(bounds.min.x, bounds.max.y) * scale;
  const Vec2 screen = Screen::size();
  // Sideways, the window waits beyond the right edge with its top at the top of the screen, and comes in by most of
  // its width. Otherwise it waits above the screen and comes down to the middle.
  const Vec2 closed = isHorizontal ? screen / 2.f : Vec2(-size.x / 2, size.y + screen.y);
  const Vec2 opened = isHorizontal ? closed - Vec2(kPartShown * size.x, 0) : Vec2(-size.x / 2, size.y / 2);
  positionOpened = {opened - corner, node().position.z};
  positionClosed = {closed - corner, node().position.z};
}

void WindowAnimationSlide::Open(Action completeDelegate) {
  UpdatePositions();
  node().position = positionClosed;
  node().alpha = 1;
  TweenTo<PositionTween>(node(), positionOpened, kSlideInSeconds, {{0, 0}, {0.5f, 1.05f}, {0.99f, 1}, {1, 1}})
      .onFinished.Add(this, [completeDelegate] { Call(completeDelegate); });
}

void WindowAnimationSlide::Close(Action completeDelegate) {
  UpdatePositions();
  node().position = positionOpened;
  TweenTo<PositionTween>(node(), positionClosed, kSlideOutSeconds).onFinished.Add(this, [completeDelegate] {
    Call(completeDelegate);
  });
}
