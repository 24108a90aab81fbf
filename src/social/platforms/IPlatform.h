#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Ref.h"

class FriendData;

enum class SocialResponseState { Success, Cancel, Fail };

// What became of a request or an invitation to one friend.
struct SocialResponse {
  std::string friendId;
  SocialResponseState state = SocialResponseState::Success;

  bool operator==(const SocialResponse&) const = default;
};

using SocialIds = std::vector<std::string>;
using SocialResponses = std::vector<SocialResponse>;

using SyncSuccessCallback = std::function<void(bool profileChange, const std::string& platform)>;
// False is a refused or cancelled login, true a failed sync.
using SyncFailCallback = std::function<void(bool isSyncError)>;
// One object for each friend, in the network's own form.
using FriendsCallback = std::function<void(const Json::Items& friends)>;
using ResponsesCallback = std::function<void(const SocialResponses& responses)>;
using GroupCallback = std::function<void(bool isMember)>;

// What every social network offers the game. Any callback may be empty.
class IPlatform {
public:
  virtual ~IPlatform() = default;

  // "fb", "vk", "ok" or "local".
  virtual std::string GetName() const = 0;
  virtual std::string GetUserId() const = 0;
  // Makes this network and its user the account in the settings.
  virtual void ChangeProfile() = 0;

  virtual void Init(Action callback) = 0;
  // Logs in, reads the profile and the friends, and syncs with the game server.
  virtual void SignIn(SyncSuccessCallback successCallback, SyncFailCallback failCallback) = 0;
  // These two are links of the sign-in chain, and each starts the next.
  virtual void GetMe() = 0;
  virtual void GetFriends() = 0;

  // The friends who play, and those who do not yet.
  virtual void GetFriends(FriendsCallback callback) = 0;
  virtual void GetFriendsInvite(FriendsCallback callback) = 0;
  virtual std::shared_ptr<FriendData> GetFriendData(const Json& data) const = 0;

  virtual void Sync(SyncSuccessCallback successCallback, SyncFailCallback failCallback) = 0;
  virtual void LogOut() = 0;

  // Each network has its own layout of `param`. The callback runs whether or not the post went out.
  virtual void WallPost(const std::vector<std::string>& param, Action callback) = 0;
  virtual void Invite(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) = 0;
  virtual void Notification(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) = 0;
  virtual void IsMemberGroup(const std::string& groupId, const std::string& userId, GroupCallback callback) = 0;
  virtual void JoinGroup(const std::string& groupId, GroupCallback callback) = 0;
};
