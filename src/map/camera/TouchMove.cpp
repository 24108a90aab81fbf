/*
 * Moves the map camera by single-finger drags and keeps its zoom tied to the fitted map. A frame
 * pans first, then eases the zoom, then clamps the position, because the room to move depends on
 * the zoom. The zoom is shared with TouchZoom through ortographSizeReset: while it is false the
 * easing here owns the zoom, otherwise TouchZoom does. No frame work happens until limitVector has
 * a value.
 */
#include "map/camera/TouchMove.h"

#include "app/scenes/SceneManager.h"
#include "base/Log.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/templates/Fields.h"
#include "map/camera/TouchZoom.h"
#include "map/scene/MapScene.h"
#include "ui/BaseUI.h"

REGISTER_COMPONENT(TouchMove);

namespace {

constexpr float doubleTapSpeedReg = 0.25f;
constexpr float kPanelHeight = 78, kPanelHeightAfterTurning = 80;
constexpr float kZoomSnap = 0.085f;

}  // namespace

void TouchMove::Fields(FieldList& fields) { fields("smoothCamSize", smoothCamSize)("lerpZoom", lerpZoom); }

void TouchMove::OnCreate() { sk2dCam = node().Get<WorldCamera>(); }

void TouchMove::OnEnable() {
  SceneManager::instance->onScreenOrientationChange.Add(this, &TouchMove::ScaleToFit);
  // Kept before Fit overwrites the zoom, so that OnDisable can put it back.
  tempStartZF = sk2dCam->zoom;
  Fit(kPanelHeight);
}

void TouchMove::OnDisable() {
  if (SceneManager::instance) SceneManager::instance->onScreenOrientationChange.Remove(this);
  sk2dCam->zoom = tempStartZF;
}

void TouchMove::ScaleToFit() {
  Log::Info("SCALE TO FIT");
  Fit(kPanelHeightAfterTurning);
}

void TouchMove::Fit(float panelHeight) {
  const float twoPanelHeight = 2 * panelHeight * BaseUI::PanelScale(Screen::width());
  // The zoom at which the map's height fills what the bars leave: a screen 776 high with two bars
  // of 78 leaves 620, which gives zoom 1. It is written before Refresh, which copies it as
  // TouchZoom's lower limit.
  sk2dCam->zoom = defaultCamSize = (Screen::size().y - twoPanelHeight) / kMapHeight;
  ortographSizeReset = true;
  node().Get<TouchZoom>().Refresh();
  SceneManager::OnChanging = false;
}

void TouchMove::FocusOn(Vec2 objectPosition) {
  sk2dCam->node().MoveTo(objectPosition);
  startPos = sk2dCam->node().worldPosition();
}

void TouchMove::OnFrame() {
  if (!limitVector) return;
  if (touchAvailable && Input::touches().size() == 1) {
    Pan();
  } else {
    lastTouchPosition.reset();
  }
  EaseZoomBack();
  KeepInBounds();
}

void TouchMove::Pan() {
  const Touch& touch = Input::touches().front();
  if (touch.phase == TouchPhase::Ended) {
    ResetCam();
    return;
  }
  const auto point = TouchZoom::zoomPhase ? std::nullopt : GetWorldPoint(touch.position);
  if (touch.phase == TouchPhase::Moved && point && lastTouchPosition) {
    // The point that was grabbed stays under the finger.
    node().MoveTo(Vec2(node().position) - (*point - *lastTouchPosition));
    KeepInBounds();
  }
  // Converted again instead of reusing the first point: the camera may just have moved, so the
  // same finger now lies over another place in the world.
  lastTouchPosition = point ? GetWorldPoint(touch.position) : std::nullopt;
}

std::optional<Vec2> TouchMove::GetWorldPoint(Vec2 screenPoint) {
  return sk2dCam->RayCast(screenPoint).empty() ? std::nullopt : std::optional(sk2dCam->ScreenToWorld(screenPoint));
}

void TouchMove::KeepInBounds() {
  if (!limitVector) return;  // No map has been laid out yet.
  const Vec2 limit = *limitVector;
  const float zoom = sk2dCam->zoom, middle = -kMapHeight / 2;
  // Vertical room grows with the zoom: at a fit of 1 and a zoom of 1.25 it is 0.25 * 310 / 1.25 =
  // 62 units each way, and at the fit it is 0. The absolute value keeps the clamp's lower bound
  // below its upper one.
  const float slack = std::abs(std::floor((zoom - defaultCamSize) * (kMapHeight / 2) / zoom));
  // A map that is narrower than the view stands in its middle.
  const float reach = std::max(limit.x - sk2dCam->extents().width() / 2, 0.f);
  const Vec2 center(MapScene::initPos.x + limit.x, middle), room(reach, slack);
  sk2dCam->node().MoveToWorld(glm::clamp(Vec2(sk2dCam->node().worldPosition()), center - room, center + room));
}

void TouchMove::EaseZoomBack() const {
  if (ortographSizeReset) return;
  float& zoom = sk2dCam->zoom;
  zoom = Lerp(zoom, defaultCamSize, lerpZoom ? Time::delta() * smoothCamSize : 1);
  // The interpolation alone only creeps towards the fit, so the last 0.085 is jumped. TouchZoom's
  // target is set along with it, or it would pull the zoom away again.
  if (zoom >= defaultCamSize + kZoomSnap) return;
  zoom = TouchZoom::tempZoomFactor = defaultCamSize;
  ortographSizeReset = true;
}

void TouchMove::ResetCam() {
  (firstTapDone ? timeCurrentTap : timePrevTap) = Time::now();
  // Taps write the two times in turn, so their difference is that of the latest two: after 10.0
  // and 10.2, a tap at 10.4 replaces 10.0. A time of 0 means that there has been no such tap yet.
  firstTapDone = !firstTapDone;
  const float timeBetweenDoubleTap = std::abs(timeCurrentTap - timePrevTap);
  if (timeCurrentTap != 0 && timePrevTap != 0 && timeBetweenDoubleTap < doubleTapSpeedReg) ReturnToDefaultScale();
}

bool TouchMove::ReturnToDefaultScale() {
  if (sk2dCam->zoom == defaultCamSize) return false;
  Log::Info("Return to default scale");
  TouchZoom::tempZoomFactor = sk2dCam->zoom;
  ortographSizeReset = false;
  return true;
}

// Only the horizontal place of the last focus returns; KeepInBounds brings the height back as the
// zoom nears the fit.
void TouchMove::ResetCamPos() { sk2dCam->node().MoveToWorld({startPos.x, sk2dCam->node().worldPosition().y}); }

void TouchMove::ZoomOut() {
  if (ReturnToDefaultScale()) ResetCamPos();
}
