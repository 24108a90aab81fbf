#include "engine/scene/Scene.h"
#include "level/LevelData.h"
#include "level/catalogs/LevelLibrary.h"
#include "levelscene/LevelScene.h"
#include "levelscene/windows/LevelResults.h"
#include "support/Fixtures.h"
#include "ui/windows/WindowsManager.h"

// A level of the fair, lost while no fair runs: the fail window offers only the way out, in the middle where the
// replay stood.
class AdvertisingLevel : public GameTest {};

TEST_F(AdvertisingLevel, ALossOffersOnlyTheWayOutInTheMiddle) {
  Do("network off\nshow ShowAbortLevel\ntap Stay\nwait 1");  // The game finishes starting.
  auto level = std::make_shared<LevelData>();
  level->Load(LevelLibrary::instance->GetItem(1001), {}, false);
  LevelScene::SetLevelData(level);
  WindowsManager::instance->ShowLevelFail(level.get());
  Do(R"(wait 1
        expect /windows ["LevelFailWindowController"]
        expect /buttons lacks {"name": "UI Root/Panel/WindowLevelLost/Replay"})");
  const Node& window = Scene::Find<LevelFailWindowController>()->node();
  const Vec3 close = window.Child("Frame/Close").worldPosition(), replay = window.Child("Replay").worldPosition();
  EXPECT_NEAR(close.x, replay.x, 0.5f);
  EXPECT_NEAR(close.y, replay.y, 0.5f);
}
