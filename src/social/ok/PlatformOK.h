#pragma once

#include "social/ok/OKHelpers.h"
#include "social/plugin/PluginPlatform.h"

namespace Assets::Game::Scripts::SocialNetworking::OK {

// The OK network, reached through its plugin.
class PlatformOK : public PluginPlatform {
public:
  static constexpr char NAME[] = "ok";
  // Settings of the build.
  static std::string APP_ID();
  static std::string PUBLIC_KEY();
  static PlatformOK& Instance();

  void Init(Action callback) override;
  std::string GetName() const override { return NAME; }
  void GetMe() override { GetMeWith(_getMe); }
  void GetFriends() override;
  void GetFriends(FriendsCallback callback) override;
  void GetFriendsInvite(FriendsCallback callback) override;
  // `param`: title, picture, message and link.
  void WallPost(const std::vector<std::string>& param, Action callback) override;
  void Invite(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) override;
  void Notification(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) override;
  void IsMemberGroup(const std::string& groupId, const std::string& userId, GroupCallback callback) override;
  // The network cannot join for the player: this opens the group's page and answers false.
  void JoinGroup(const std::string& groupId, GroupCallback callback) override;

private:
  PlatformOK();

  void GetAppFriends(std::string_view how, FriendsCallback callback);
  void Send(Action firstStep, const std::string& message, const SocialIds& friendsId, ResponsesCallback callback);

  Helpers::OKRequestHelper _requests;
  Helpers::OKFriendsHelper _friends{_requests};
  Helpers::OKNotificationHelper _notification;
  Helpers::OKGroupHelper _group{_requests};
  Helpers::OKPostHelper _post;
  Helpers::OKGetMeHelper _getMe{_requests};
};

}  // namespace Assets::Game::Scripts::SocialNetworking::OK

using Assets::Game::Scripts::SocialNetworking::OK::PlatformOK;
