#pragma once

#include "platform/FacebookSdk.h"
#include "social/platforms/PlatformBase.h"

// The Facebook network. It is initialised at every start, whoever plays, because the marketing events need it.
class PlatformFB : public PlatformBase {
public:
  static constexpr char name[] = "fb";
  static inline const std::vector<std::string> READ_PERMISSIONS = {"email", "public_profile", "user_friends"};
  static inline bool isInit = false;
  static PlatformFB& instance();

  void Init(Action callback) override;
  std::string GetName() const override { return name; }
  std::string GetUserId() const override;
  void GetMe() override;
  void GetFriends() override;
  void GetFriends(FriendsCallback callback) override;
  void GetFriendsInvite(FriendsCallback callback) override;
  // `param`: the object's kind, the action's path, title, picture, description and link.
  void WallPost(const std::vector<std::string>& param, Action callback) override;
  // An invited friend has no lasting id, so a response carries the friend's name. A request that fails or is cancelled
  // as a whole gives one response with an empty id.
  void Invite(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) override;
  void Notification(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) override;
  // Whether the player likes that page.
  void IsMemberGroup(const std::string& groupId, const std::string& userId, GroupCallback callback) override;
  // Throws: a page cannot be joined.
  void JoinGroup(const std::string& groupId, GroupCallback callback) override;

protected:
  void LogIn(Action successCallback, Action failCallback) override;
  // The flow of iOS, which asks only once. No build selects it.
  void LogInWithReadPermissionsOnly(Action successCallback, Action failCallback);

private:
  void StartLogIn(Action logIn);
  void FinishLogIn(Action successCallback, Action failCallback);
  void Get(const std::string& path, const FacebookSdk::OnResult& onResult);
  void GetFriendList(const std::string& path, const std::string& kind, const FriendsCallback& callback);
  void OnGetMe(const FacebookSdk::Result& result);
};
