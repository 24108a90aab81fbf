#pragma once

#include "social/plugin/PluginHelpers.h"

namespace Assets::Game::Scripts::SocialNetworking::VK::Helpers {

using VKRequestHelper = PluginRequestHelper;

// Loads the friends who play, or those who do not. The plugin's list carries their profiles.
class VKFriendsHelper : public Object {
public:
  bool IsBusy() const { return _isBusy; }
  void SetParams(FriendsCallback callback);
  void GetAppFriends();
  void GetInviteFriends();
  void CancelGetFriends() { Report({}); }

private:
  void AskForFriends(const char* requestType, void (VKFriendsHelper::*onReply)(const std::string&));
  void OnGetAppFriendsDone(const std::string& reply);
  void OnGetInviteFriendsDone(const std::string& reply);
  void OnGetFriendsError();
  void Report(const Json::Items& friends);
  void removeListeners();

  FriendsCallback _callback;
  bool _isBusy = false;
};

class VKGetMeHelper : public PluginGetMeHelper {
public:
  explicit VKGetMeHelper(VKRequestHelper& requests);

  // The reply's id is not read, so the profile takes the login's.
  void SetParams(const std::string& userId, Action callback) override;

protected:
  void ReadProfile(const Json& reply) const override;
};

class VKGroupHelper : public PluginGroupHelper {
public:
  using PluginGroupHelper::PluginGroupHelper;

  void CheckIsMember(const std::string& groupId, const std::string& userId);
  void JoinGroup(const std::string& groupId);
};

// Sends to one friend after the other: a request to those who play, an invitation to the rest.
class VKNotificationHelper : public Object {
public:
  bool IsBusy() const { return _friendIdIndex != kIdle; }
  void SetParams(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback);
  void StartSending();
  void CancelSending();

private:
  static constexpr int kIdle = -1;

  void SendToCurrentFriend();
  void OnNotificationSuccess() { Next(SocialResponseState::Success); }
  void OnNotificationError(const std::string& error);
  void Next(SocialResponseState state);
  void OnAllNotificationsDone();

  ResponsesCallback _callback;
  std::string _message;
  SocialIds _friendsIds;
  SocialResponses _result;
  int _friendIdIndex = kIdle;
};

class VKPostHelper : public PluginPostHelper {
public:
  VKPostHelper();

protected:
  void Post(const std::vector<std::string>& param) const override;
};

}  // namespace Assets::Game::Scripts::SocialNetworking::VK::Helpers
