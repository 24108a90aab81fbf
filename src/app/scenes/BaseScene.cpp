/*
 * Subscribes a scene's controller to screen turns until it is destroyed, and passes it the current
 * orientation once at the start, since the event reports changes alone.
 */
#include "app/scenes/BaseScene.h"

#include "app/scenes/SceneManager.h"

void BaseScene::OnFirstFrame() {
  SceneManager::instance->onScreenOrientationChange.Add(this, &BaseScene::UpdateOrientation);
  UpdateOrientation(Screen::orientation());
}

void BaseScene::OnDestroy() {
  // At shutdown the manager may be gone before the scene.
  if (SceneManager::instance) SceneManager::instance->onScreenOrientationChange.Remove(this);
}
