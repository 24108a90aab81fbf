#pragma once

#include "social/platforms/IPlatform.h"

// The game's way to the social network that the settings name. IPlatform describes the operations.
class PlatformCurrent {
public:
  static IPlatform& GetCurrentPlatform();

  static std::string GetName();
  static std::string GetUserId();
  static void SignIn(SyncSuccessCallback successCallback, SyncFailCallback failCallback);
  static void GetMe();
  static void GetFriends();
  static void GetFriends(FriendsCallback callback);
  static void GetFriendsInvite(FriendsCallback callback);
  static std::shared_ptr<FriendData> GetFriendData(const Json& data);
  static void Sync(SyncSuccessCallback successCallback, SyncFailCallback failCallback);
  static void LogOut();
  static void Invite(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback);
  static void WallPost(const std::vector<std::string>& param, Action callback);
  static void Notification(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback);
  static void IsMemberGroup(const std::string& groupId, const std::string& userId, GroupCallback callback);
  static void JoinGroup(const std::string& groupId, GroupCallback callback);
};
