/*
 * Turns the spread of two fingers into a target zoom and eases the camera towards it. TouchMove
 * calls Refresh after fitting the camera, which resets both the lower limit and the target, and
 * the easing here pauses while TouchMove brings the zoom back.
 */
#include "map/camera/TouchZoom.h"

#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "map/camera/TouchMove.h"

REGISTER_COMPONENT(TouchZoom);

void TouchZoom::Fields(FieldList& fields) {
  fields("maxScaleLandscape", maxScaleLandscape)("maxScalePortrait", maxScalePortrait)("sk2dCamSpeed", sk2dCamSpeed);
}

void TouchZoom::Refresh() {
  _maxScalePortrait = maxScalePortrait;
  minScale = tempZoomFactor = node().Get<WorldCamera>().zoom;
}

void TouchZoom::OnFrame() {
  constexpr float kEasing = 10;
  if (!touchAvailable) return;
  const std::vector<Touch>& touches = Input::touches();
  zoomPhase = touches.size() == 2;
  if (zoomPhase) {
    const Vec2 apart = touches[0].position - touches[1].position, moved = touches[0].delta - touches[1].delta;
    // Taking the deltas away gives the fingers' previous distance: going from 200 to 240 apart is
    // a spread of 40, which adds 0.2 to the target at a speed of 0.005.
    const float spread = glm::length(apart) - glm::length(apart - moved);
    // On a tall screen the fit itself may exceed the limit.
    const float largest = std::max(Screen::IsPortrait() ? maxScalePortrait : maxScaleLandscape, minScale);
    tempZoomFactor = std::clamp(tempZoomFactor + spread * sk2dCamSpeed, minScale, largest);
  }
  float& zoom = node().Get<WorldCamera>().zoom;
  if (TouchMove::ortographSizeReset) zoom = Lerp(zoom, tempZoomFactor, Time::delta() * kEasing);
}
