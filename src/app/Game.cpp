/*
 * Routes label texts through LocaleManager, then asks for the first scene.
 */
#include "app/Game.h"

#include "app/texts/LocaleManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

void StartGame() {
  Label::translate = [](const std::string& key) { return LocaleManager::instance().GetItem(key); };
  Scene::Load("LoadScene");
}
