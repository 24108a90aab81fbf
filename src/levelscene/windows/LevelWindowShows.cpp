// The window manager's show operations for the windows around a level.

#include "app/Main.h"
#include "base/Log.h"
#include "board/PlayPanel.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/LevelScene.h"
#include "levelscene/windows/ExtraMovesWindows.h"
#include "levelscene/windows/LevelResults.h"
#include "levelscene/windows/LevelWinWindowController.h"
#include "map/daily/DailyBonus.h"
#include "ui/windows/WindowsManager.h"

void WindowsManager::ShowPrestartLevel(LevelData* data, Action callback) {
  if (data)
    CreateAndLoad<PrestartLevelWindowController>("Windows/Level/WindowLevelConditions", *data, std::move(callback));
}

void WindowsManager::ShowLevelWin(LevelData* levelData, LevelPtr nextLevel, bool firstWin) {
  if (levelData)
    CreateAndLoad<LevelWinWindowController>("Windows/Level/WindowLevelWin", *levelData, nextLevel, firstWin);
}

void WindowsManager::ShowDailyTaskLevelWin(LevelData* levelData, int taskNum) {
  if (levelData)
    CreateAndLoad<DailyTaskLevelWinWindowController>("Windows/Level/WindowDailyTaskLevelWin", *levelData, taskNum);
}

void WindowsManager::ShowLevelFail(LevelData* levelData) {
  if (!levelData) return;
  const Ref<Node> window = ShowWindow("Windows/Level/WindowLevelLost");
  if (!window) return;
  const Ref<LevelFailWindowController> fail = window->Find<LevelFailWindowController>();
  if (!fail) return Log::Error("There is no window controller!");
  fail->Load(*levelData);
  if (const DailyBonus& daily = DailyBonus::Instance(); daily.IsLoadedLevelForDailyTask()) {
    fail->SetDailyQuestMode(daily.currentTaskNumber);
  }
}

void WindowsManager::ShowLevelLost() {
  // The board has no move left: the player sees the goals, and neither a life nor a result is spent.
  const Ref<LevelData> level = LevelScene::levelData();
  if (!level) return;
  if (const auto fail = Create<LevelFailWindowController>("Windows/Level/WindowLevelLost"))
    fail->LoadOutOfShuffles(*level);
}

void WindowsManager::ShowAdditionalMoves(LevelData* levelData, BoostPtr boost, Action action) {
  if (!levelData || !canShowAdditionalMovesWindow) return;
  // With no extra moves in the catalog there is nothing to offer: the loss goes straight to its result.
  if (!boost && !AdditionalMovesWindowController::MorePlayBoost(*levelData)) {
    Log::Warning("The boost catalog has no extra moves to sell");
    return ShowLevelFail(levelData);
  }
  canShowAdditionalMovesWindow = false;
  const auto window = Create<AdditionalMovesWindowController>("Windows/Level/WindowAdditionalMoves");
  if (!window) {
    canShowAdditionalMovesWindow = true;
    return;
  }
  window->Load(*levelData, std::move(boost), std::move(action));
}

void WindowsManager::ShowFreeMoves(LevelData* levelData, bool isTurn, Action action) {
  if (levelData)
    CreateAndLoad<FreeMovesWindowController>("Windows/Level/WindowFreeMoves", *levelData, isTurn, std::move(action));
}

// From the back key or the settings, the question holds the board, and a back key over it does nothing.
void WindowsManager::ShowAbortLevel() {
  if (Main::instance) Main::instance->shownQuitConfirm = true;
  if (PlayPanel::instance) PlayPanel::instance->HoldForQuestion();
  Create<AbortLevelWindowController>("Windows/Level/WindowLevelAbort");
}
