#include "app/motion/sk2dCameraZoomResizer.h"

#include "app/scenes/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "levelscene/LevelScene.h"

REGISTER_COMPONENT(sk2dCameraZoomResizer);

void sk2dCameraZoomResizer::Fields(FieldList& fields) { fields("playPanelScaleFactor", playPanelScaleFactor); }

void sk2dCameraZoomResizer::OnEnable() {
  SceneManager::instance->onScreenOrientationChange.Add(this, &sk2dCameraZoomResizer::ResizePlayPanel);
}

void sk2dCameraZoomResizer::OnDisable() {
  if (SceneManager::instance) SceneManager::instance->onScreenOrientationChange.Remove(this);
}

// The level scene lays itself out first. The calls end with this component, so they never zoom the next scene.
void sk2dCameraZoomResizer::ResizePlayPanel(ScreenOrientation newOrientation) {
  const Ref<LevelScene> level = Scene::Find<LevelScene>();
  if (newOrientation != ScreenOrientation::Portrait || !level || !level->background) return;
  const Ref<WorldCamera> camera = SceneManager::instance->mainCamera;
  const Ref<Node> background = level->background->node();
  AfterFrames(2, [=, this] {
    if (!camera || !background) return;
    oldCameraZoom = camera->zoom;
    oldBackgroundScale = background->scale;
  });
  AfterFrames(3, [=, this] {
    if (!camera || !background) return;
    camera->zoom = oldCameraZoom * playPanelScaleFactor;
    background->scale = oldBackgroundScale / playPanelScaleFactor;
  });
}
