// The show operations whose windows are not drawn yet. Each leaves the player where they were.

#include "ui/windows/WindowsManager.h"

// TODO(levelscene): the windows around a level.
void WindowsManager::ShowAbortLevel() {}
void WindowsManager::ShowAdditionalMoves(LevelData*, BoostPtr, Action) {}

// TODO(map): the map's windows.
void WindowsManager::ShowDailyBonus() {}
void WindowsManager::ShowOpenTale(int) {}
void WindowsManager::ShowIntegrationWindow(const std::string&) {}
void WindowsManager::ShowIntegrationRewardWindow() {}

// TODO(social): sign-in and the friends' windows.
void WindowsManager::ShowAuth(SignedIn, SignInFailed, Action) {}
void WindowsManager::ShowAuth2(Action, Action, Action) {}
void WindowsManager::ShowAuth3(SignedIn, SignInFailed, Action) {}
void WindowsManager::ShowJoinGroup() {}
void WindowsManager::ShowReturnFriend() {}

// TODO(levelscene): the windows of a level's start and end, which the level scene calls.
void WindowsManager::ShowPrestartLevel(LevelData*, Action) {}
void WindowsManager::ShowLevelWin(LevelData*, LevelPtr, bool) {}
void WindowsManager::ShowDailyTaskLevelWin(LevelData*, int) {}
void WindowsManager::ShowLevelLost() {}
void WindowsManager::ShowAskBoost(BoostItemController*) {}
