#include "social/platforms/PlatformCurrent.h"

#include "app/settings/SettingsManager.h"
#include "social/facebook/PlatformFB.h"
#include "social/ok/PlatformOK.h"
#include "social/platforms/PlatformLocal.h"
#include "social/vk/PlatformVK.h"

IPlatform& PlatformCurrent::GetCurrentPlatform() {
  if (SettingsManager::IsPlatform(PlatformVK::NAME)) return PlatformVK::Instance();
  if (SettingsManager::IsPlatform(PlatformFB::name)) return PlatformFB::instance();
  if (SettingsManager::IsPlatform(PlatformOK::NAME)) return PlatformOK::Instance();
  return PlatformLocal::instance();
}

std::string PlatformCurrent::GetName() { return GetCurrentPlatform().GetName(); }

std::string PlatformCurrent::GetUserId() { return GetCurrentPlatform().GetUserId(); }

void PlatformCurrent::SignIn(SyncSuccessCallback successCallback, SyncFailCallback failCallback) {
  GetCurrentPlatform().SignIn(std::move(successCallback), std::move(failCallback));
}

void PlatformCurrent::GetMe() { GetCurrentPlatform().GetMe(); }

void PlatformCurrent::GetFriends() { GetCurrentPlatform().GetFriends(); }

void PlatformCurrent::GetFriends(FriendsCallback callback) { GetCurrentPlatform().GetFriends(std::move(callback)); }

void PlatformCurrent::GetFriendsInvite(FriendsCallback callback) {
  GetCurrentPlatform().GetFriendsInvite(std::move(callback));
}

std::shared_ptr<FriendData> PlatformCurrent::GetFriendData(const Json& data) {
  return GetCurrentPlatform().GetFriendData(data);
}

void PlatformCurrent::Sync(SyncSuccessCallback successCallback, SyncFailCallback failCallback) {
  GetCurrentPlatform().Sync(std::move(successCallback), std::move(failCallback));
}

void PlatformCurrent::LogOut() { GetCurrentPlatform().LogOut(); }

void PlatformCurrent::Invite(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) {
  GetCurrentPlatform().Invite(message, friendsId, std::move(callback));
}

void PlatformCurrent::WallPost(const std::vector<std::string>& param, Action callback) {
  GetCurrentPlatform().WallPost(param, std::move(callback));
}

void PlatformCurrent::Notification(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) {
  GetCurrentPlatform().Notification(message, friendsId, std::move(callback));
}

void PlatformCurrent::IsMemberGroup(const std::string& groupId, const std::string& userId, GroupCallback callback) {
  GetCurrentPlatform().IsMemberGroup(groupId, userId, std::move(callback));
}

void PlatformCurrent::JoinGroup(const std::string& groupId, GroupCallback callback) {
  GetCurrentPlatform().JoinGroup(groupId, std::move(callback));
}
