#include "map/scene/MapScene.h"

// TODO(mechanics/tutorial): the hint at the current level, and the one at the book of tales.
void MapScene::TryShowMapTutorial() {}

bool MapScene::TryHideMapTutorial() { return false; }

void MapScene::TryShowTalesBookTutorial() {}
