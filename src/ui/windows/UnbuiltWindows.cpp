// The show operations whose windows are not drawn yet. Each leaves the player where they were.

#include "ui/windows/WindowsManager.h"

// TODO(social): sign-in and the friends' windows.
void WindowsManager::ShowAuth(SignedIn, SignInFailed, Action) {}
void WindowsManager::ShowAuth2(Action, Action, Action) {}
void WindowsManager::ShowAuth3(SignedIn, SignInFailed, Action) {}
void WindowsManager::ShowJoinGroup() {}
void WindowsManager::ShowReturnFriend() {}
void WindowsManager::ShowWeeklyInvite(Action) {}
void WindowsManager::ShowInvite(Action, Action, Action) {}
void WindowsManager::ShowFriends(Action, std::function<void(const std::string&, FriendsWindowController*)>) {}
void WindowsManager::ShowFrineds() {}
void WindowsManager::ShowVKBanner() {}
