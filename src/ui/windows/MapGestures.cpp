#include "ui/windows/MapGestures.h"

#include "app/scenes/SceneManager.h"
#include "map/camera/TouchMove.h"
#include "map/camera/TouchZoom.h"

void MapGestures::Suspend() { TouchMove::touchAvailable = TouchZoom::touchAvailable = false; }

void MapGestures::Resume() {
  if (SceneManager::instance && SceneManager::instance->IsMapScene())
    TouchMove::touchAvailable = TouchZoom::touchAvailable = true;
}
