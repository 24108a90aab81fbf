#include "driver/Driver.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "levelscene/LevelScene.h"

namespace {

// The picture behind the level's board, null outside a level.
const Driver::StateMember kBackdrop("backdrop", [](Driver&) {
  const Ref<LevelScene> scene = Scene::Find<LevelScene>();
  if (!scene || !scene->background) return Json(nullptr);
  return Json(scene->background->spriteName());
});

}  // namespace
