/*
 * Covers the interface with one mask at a time and cuts a window in it over a map point. The
 * static Show and Hide keep hold of the mask through `_hider`, and the component sizes and places
 * it: Show creates it transparent, OnFirstFrame picks the window's size, and Reposition, after a
 * delay, cuts the window and restores the opacity. A change of screen orientation builds the mask
 * anew from the stored target.
 */
#include "mechanics/tutorial/TutorialWuiHider.h"

#include "app/scenes/SceneManager.h"
#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "map/camera/TouchMove.h"
#include "mechanics/tutorial/TutorialHint.h"
#include "ui/windows/InterfacePanel.h"
#include "ui/windows/MapGestures.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(TutorialWuiHider);

namespace {

void LockInput(Layer layer) {
  if (WindowsManager::instance) WindowsManager::instance->LockForLayers({layer});
}

}  // namespace

void TutorialWuiHider::Fields(FieldList& fields) { fields("textureWidget", _textureWidget); }

void TutorialWuiHider::Show(Vec3 targetPosition) {
  // Removes any earlier mask. This also gives input back to the UI layer and resumes the gestures,
  // so it has to come before the suspending and locking below.
  Hide();
  TouchMove::FocusOn(Vec2(targetPosition));
  MapGestures::Suspend();
  LockInput(Layer::Tutorial);
  _targetWorldPosition = targetPosition;
  Log::Info("Target world position is {}, {}", targetPosition.x, targetPosition.y);
  _uiRoot = Scene::FindByTag("MainUI");
  const Ref<Node> panel = InterfacePanel();
  if (!panel) return Log::Error("The map's tutorial mask finds no interface to cover");
  Node& mask = Instantiate(kTemplate, panel.get());
  _hider = &mask;
  Panel& maskPanel = mask.Get<Panel>();
  // Read before the panel is made transparent, and kept for later masks. Zero stands for "not read
  // yet".
  if (_panelAlpha == 0) _panelAlpha = maskPanel.alpha();
  // It shows once it has been placed.
  maskPanel.SetAlpha(0);
  Log::Info("MASK HIDER: show");
}

void TutorialWuiHider::Hide() {
  LockInput(Layer::UI);
  MapGestures::Resume();
  if (_hider) DestroyNow(_hider.get());
  _hider = nullptr;
  Log::Info("MASK HIDER: hide");
}

void TutorialWuiHider::Redraw() {
  Log::Info("MASK HIDER: redraw");
  Show(_targetWorldPosition);
}

void TutorialWuiHider::OnCreate() {
  if (SceneManager::instance)
    SceneManager::instance->onScreenOrientationChange.Add(this, &TutorialWuiHider::UpdateOrientation);
  Log::Info("MASK HIDER: awake");
}

void TutorialWuiHider::OnFirstFrame() {
  const Ref<WorldCamera> camera = WorldCamera::current;
  // The window follows the zoom: at 0.5 it is 50 units wide, and with no camera it stays at 100.
  maskSize = MASK_SIZE * (camera ? camera->zoom : 1);
  SetHiderSize();
  Run(Reposition());
}

void TutorialWuiHider::OnDestroy() {
  if (SceneManager::instance)
    SceneManager::instance->onScreenOrientationChange.Remove(this, &TutorialWuiHider::UpdateOrientation);
  Log::Info("MASK HIDER: destroy");
}

void TutorialWuiHider::UpdateOrientation(ScreenOrientation) {
  node().Get<Panel>().SetAlpha(0);
  // Redraw goes through Show, which destroys the current mask, so a new one measures itself
  // against the turned screen.
  After(kRedrawDelay, &TutorialWuiHider::Redraw);
  Log::Info("MASK HIDER: update orientation");
}

// The texture spans the whole interface whatever its shape, by a FillScreen of its own.
void TutorialWuiHider::SetHiderSize() {
  if (!_textureWidget && node().childCount() > 0) _textureWidget = node().ChildAt(0).Find<Widget>();
}

Task TutorialWuiHider::Reposition() {
  co_await Seconds(kPlaceDelay);
  const Ref<WorldCamera> camera = WorldCamera::current;
  const Vec2 screenPoint = camera ? camera->WorldToScreen(Vec2(_targetWorldPosition)) : Vec2(0);
  Log::Info("MASK HIDER: Target screen position is {}, {}", screenPoint.x, screenPoint.y);
  // The reset comes before `toWorld` is used below, since the panel's local units depend on its
  // position and scale.
  node().position = Vec3(0);
  node().scale = Vec3(1);
  // The window is cut out of the panel where the target is seen, in the panel's own units.
  const Vec2 uiPoint = UICamera::ScreenToWorld(screenPoint);
  const Vec2 local = node().toWorld().Inverse().Apply(uiPoint);
  Panel& panel = node().Get<Panel>();
  panel.clip = Vec2(maskSize);
  panel.clipCenter = local;
  if (const Ref<Node> frame = node().FindChild("Frame")) {
    frame->MoveTo(local);
    // The margin counts on both sides: a window of 100 gets a frame of 124.
    if (const Ref<Widget> widget = frame->Find<Widget>()) widget->size = Vec2(maskSize + 2 * kFrameMargin);
  }
  panel.SetAlpha(_panelAlpha);
  // The hint that goes with the mask keeps clear of its window.
  if (const Ref<TutorialHint> hint = TutorialHint::instance) hint->StandClearOf(Vec2(node().toWorld().Apply(local)));
  Log::Info("MASK HIDER: window of {} at {}, {}", maskSize, local.x, local.y);
}
