// The show operations whose windows are not drawn yet. Each leaves the player where they were.

#include "ui/windows/WindowsManager.h"

// TODO(social): the friends' windows.
void WindowsManager::ShowReturnFriend() {}
void WindowsManager::ShowWeeklyInvite(Action) {}
void WindowsManager::ShowInvite(Action, Action, Action) {}
void WindowsManager::ShowFriends(Action, std::function<void(const std::string&, FriendsWindowController*)>) {}
void WindowsManager::ShowFrineds() {}
