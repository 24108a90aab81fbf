// The show operations whose windows are not drawn yet. Each leaves the player where they were.

#include "ui/windows/WindowsManager.h"

// TODO(map): the map's windows.
void WindowsManager::ShowIntegrationWindow(const std::string&) {}
void WindowsManager::ShowIntegrationRewardWindow() {}

// TODO(social): sign-in and the friends' windows.
void WindowsManager::ShowAuth(SignedIn, SignInFailed, Action) {}
void WindowsManager::ShowAuth2(Action, Action, Action) {}
void WindowsManager::ShowAuth3(SignedIn, SignInFailed, Action) {}
void WindowsManager::ShowJoinGroup() {}
void WindowsManager::ShowVKBanner() {}
