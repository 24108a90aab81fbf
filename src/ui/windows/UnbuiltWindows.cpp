// The show operations whose windows are not drawn yet. Each leaves the player where they were.

#include "ui/windows/WindowsManager.h"

#include "board/PlayPanel.h"
#include "levelscene/hud/LevelUI.h"

// TODO(levelscene): the windows around a level.
void WindowsManager::ShowAbortLevel() {}
void WindowsManager::ShowAdditionalMoves(LevelData*, BoostPtr, Action) {}

// TODO(map): the map's windows.
void WindowsManager::ShowIntegrationWindow(const std::string&) {}
void WindowsManager::ShowIntegrationRewardWindow() {}

// TODO(social): sign-in and the friends' windows.
void WindowsManager::ShowAuth(SignedIn, SignInFailed, Action) {}
void WindowsManager::ShowAuth2(Action, Action, Action) {}
void WindowsManager::ShowAuth3(SignedIn, SignInFailed, Action) {}
void WindowsManager::ShowJoinGroup() {}
void WindowsManager::ShowReturnFriend() {}

// TODO(levelscene): the windows of a level's start and end, which the level scene calls.
// Until the goals window is there, it closes at once and lets play start.
void WindowsManager::ShowPrestartLevel(LevelData*, Action callback) {
  LevelUI::onDrag = true;
  if (PlayPanel::instance) PlayPanel::instance->Resume();
  Call(callback);
}
void WindowsManager::ShowLevelWin(LevelData*, LevelPtr, bool) {}
void WindowsManager::ShowDailyTaskLevelWin(LevelData*, int) {}
void WindowsManager::ShowLevelLost() {}
void WindowsManager::ShowAskBoost(BoostItemController*) {}
