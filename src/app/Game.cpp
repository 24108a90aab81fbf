#include "app/Game.h"

#include "engine/scene/Scene.h"

void StartGame() { Scene::Load("LoadScene"); }
