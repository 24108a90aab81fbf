#pragma once

#include "social/platforms/PlatformBase.h"

// The player without a network, who is synced like any other. What needs a network throws.
class PlatformLocal : public PlatformBase {
public:
  static constexpr char name[] = "local";
  static PlatformLocal& instance();

  void Init(Action callback) override { Call(callback); }
  std::string GetName() const override { return name; }
  std::string GetUserId() const override { return ""; }
  // These two never answer.
  void IsMemberGroup(const std::string&, const std::string&, GroupCallback) override {}
  void JoinGroup(const std::string&, GroupCallback) override {}

  void ChangeProfile() override { Refuse("ChangeProfile"); }
  void GetMe() override { Refuse("GetMe"); }
  void GetFriends() override { Refuse("GetFriends"); }
  void GetFriends(FriendsCallback) override { Refuse("GetFriends"); }
  void GetFriendsInvite(FriendsCallback) override { Refuse("GetFriendsInvite"); }
  std::shared_ptr<FriendData> GetFriendData(const Json&) const override { Refuse("GetFriendData"); }
  void WallPost(const std::vector<std::string>&, Action) override { Refuse("WallPost"); }
  void Invite(const std::string&, const SocialIds&, ResponsesCallback) override { Refuse("Invite"); }
  void Notification(const std::string&, const SocialIds&, ResponsesCallback) override { Refuse("Notification"); }

protected:
  void LogIn(Action, Action) override { Refuse("LogIn"); }

private:
  [[noreturn]] static void Refuse(std::string_view operation);
};
