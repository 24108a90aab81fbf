// The samples of the command `show` for the windows around a level. They show level 2 of the map, as it stands at
// its start, without a board.

#include "base/Error.h"
#include "driver/WindowSample.h"
#include "driver/board/BoardDriver.h"
#include "engine/scene/Scene.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "level/records/Drops.h"
#include "levelscene/LevelScene.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/windows/Spellbook.h"

namespace {

constexpr int kSampleDot = 2;

LevelData* SampleLevel() {
  if (!LevelScene::levelData()) {
    const LevelPtr record = LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, kSampleDot);
    if (!record) throw Error("there is no level {} to show", kSampleDot);
    auto level = std::make_shared<LevelData>();
    level->Load(record, {}, false);
    LevelScene::SetLevelData(std::move(level));
  }
  return LevelScene::levelData().get();
}

// A button of the boosts bar for the magic wand, which the player holds none of.
BoostItemController& SampleBoostButton() {
  BoostPtr wand;
  for (const BoostPtr& boost : BoostLibrary::instance->items) {
    if (boost->id == BoostLibrary::ID_MAGIC_WAND) wand = boost;
  }
  auto& button = Node::Create("SampleBoost").Add<BoostItemController>();
  button.Load(wand, {});
  return button;
}

// 120 coins, two lives and two boosts.
Drops SampleReward() {
  return Drops(
      Json::Parse(R"({"currency": 120, "living": 2, "boost": [{"id": 1, "count": 2}, {"id": 11, "count": 1}]})"));
}

const WindowSample kSamples[] = {
    {"ShowPrestartLevel",
     [](Driver& driver) {
       BoardDriver::FinishStarting(driver);
       WindowsManager& windows = *WindowsManager::instance;
       windows.ShowPrestartLevel(SampleLevel(), {});
     }},
    {"ShowLevelWin",
     [](Driver& driver) {
       BoardDriver::FinishStarting(driver);
       WindowsManager& windows = *WindowsManager::instance;
       windows.ShowLevelWin(SampleLevel(), nullptr, true);
     }},
    {"ShowDailyTaskLevelWin",
     [](Driver& driver) {
       BoardDriver::FinishStarting(driver);
       WindowsManager& windows = *WindowsManager::instance;
       windows.ShowDailyTaskLevelWin(SampleLevel(), 0);
     }},
    {"ShowLevelFail",
     [](Driver& driver) {
       BoardDriver::FinishStarting(driver);
       WindowsManager& windows = *WindowsManager::instance;
       windows.ShowLevelFail(SampleLevel());
     }},
    {"ShowLevelLost",
     [](Driver& driver) {
       BoardDriver::FinishStarting(driver);
       WindowsManager& windows = *WindowsManager::instance;
       SampleLevel();
       windows.ShowLevelLost();
     }},
    {"ShowAdditionalMoves",
     [](Driver& driver) {
       BoardDriver::FinishStarting(driver);
       WindowsManager& windows = *WindowsManager::instance;
       windows.ShowAdditionalMoves(SampleLevel());
     }},
    {"ShowFreeMoves",
     [](Driver& driver) {
       BoardDriver::FinishStarting(driver);
       WindowsManager& windows = *WindowsManager::instance;
       windows.ShowFreeMoves(SampleLevel(), true);
     }},
    {"ShowAbortLevel",
     [](Driver& driver) {
       BoardDriver::FinishStarting(driver);
       WindowsManager& windows = *WindowsManager::instance;
       SampleLevel();
       windows.ShowAbortLevel();
     }},
    {"ShowAskBoost",
     [](Driver& driver) {
       BoardDriver::FinishStarting(driver);
       SampleLevel();
       WindowsManager::instance->ShowAskBoost(&SampleBoostButton());
     }},
    {"ShowWindowBoostBuy",
     [](WindowsManager& windows) { windows.ShowWindowBoostBuy(BoostLibrary::ID_MAGIC_WAND, {}, {}); }},
    {"ShowSpell",
     [](WindowsManager& windows) {
       for (const BoostPtr& boost : BoostLibrary::instance->items) {
         if (!boost->IsFromSpellbook()) continue;
         windows.ShowSpell(boost, {});
         // The window does not open itself; the sample opens it to be seen.
         if (const auto spell = Scene::Find<SpellWindowController>()) spell->Open(true);
         return;
       }
     }},
    {"ShowBonusReceived", [](WindowsManager& windows) { windows.ShowBonusReceived(SampleReward()); }},
};

}  // namespace
