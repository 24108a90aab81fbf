/*
 * Runs the OK network's friend, profile, group, sending and wall-post operations for PlatformOK.
 * The friends and notification helpers keep one operation's callback and data in their fields, so
 * the caller checks IsBusy, then calls SetParams, then starts the work. The friends, profile and
 * group helpers are built on the same request helper, which PlatformOK owns.
 */
#pragma once

#include "social/plugin/PluginHelpers.h"

namespace Assets::Game::Scripts::SocialNetworking::OK::Helpers {

using OKRequestHelper = PluginRequestHelper;

// Loads the friends who play, or those who do not: first their ids, then their profiles in batches.
class OKFriendsHelper : public Object {
public:
  // A longer list of ids needs more than one profile request: 250 ids need at least three.
  static constexpr int MAX_FRIENDS_PER_INFO_REQUEST = 100;

  // The reference is kept, so `requests` must outlive this helper; PlatformOK declares _requests
  // ahead of _friends, which gives that order.
  explicit OKFriendsHelper(OKRequestHelper& requests) : _requestHelper(requests) {}

  bool IsBusy() const { return _isBusy; }
  void SetParams(bool appFriendsMode, FriendsCallback callback);
  void GetAppFriends();
  void GetInviteFriends();
  // Goes through OnDone, so a change to OnDone also changes what happens on a cancel.
  void CancelGetFriends() { OnDone(); }

private:
  void AskForAppFriends();
  void OnGetFriendsDone(const std::string& reply);
  void OnGetAppFriendsDone(const std::string& reply);
  void OnGetFriendsError();
  void SendBatch();
  void OnFriendsBatchDone(const std::string& reply);
  void OnFriendsBatchError(const std::string& reason);
  void OnDone();
  void StopListening();

  OKRequestHelper& _requestHelper;
  FriendsCallback _callback;
  bool _isBusy = false, _isAppFriendsMode = false;
  int _friendBatchIndex = 0;
  SocialIds _friendIds;
  Json::Items _friendInfos;
};

class OKGetMeHelper : public PluginGetMeHelper {
public:
  explicit OKGetMeHelper(OKRequestHelper& requests);

protected:
  void ReadProfile(const Json& reply) const override;
};

class OKGroupHelper : public PluginGroupHelper {
public:
  using PluginGroupHelper::PluginGroupHelper;

  void CheckIsMember(const std::string& groupId, const std::string& userId);
};

// Sends a request or an invitation to all the friends at once.
class OKNotificationHelper : public Object {
public:
  bool IsBusy() const { return _isBusy; }
  void SetParams(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback);
  void SendNotifications();
  void SendInvitations();
  // With nobody reached, Report gives Cancel to the whole list: for ids 1 and 2, both come back as
  // Cancel.
  void CancelSending() { Report({}, SocialResponseState::Cancel); }

private:
  void OnNotificationSuccess(const std::string& response);
  void OnNotificationError(const std::string& error);
  // The friends who were not reached get the other state.
  void Report(const SocialIds& reached, SocialResponseState others);

  ResponsesCallback _callback;
  std::string _message;
  SocialIds _friendsIds;
  bool _isBusy = false;
};

class OKPostHelper : public PluginPostHelper {
public:
  OKPostHelper();

protected:
  void Post(const std::vector<std::string>& param) const override;
};

}  // namespace Assets::Game::Scripts::SocialNetworking::OK::Helpers
