// The samples of the command `show` for the windows around a level. They show level 2 of the map, as it stands at
// its start, without a board.

#include "base/Error.h"
#include "driver/WindowSample.h"
#include "driver/board/BoardDriver.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "levelscene/LevelScene.h"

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
};

}  // namespace
