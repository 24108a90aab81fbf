#pragma once

#include "social/plugin/PluginPlatform.h"
#include "social/vk/VKHelpers.h"

namespace Assets::Game::Scripts::SocialNetworking::VK {

// The VK network, reached through its plugin.
class PlatformVK : public PluginPlatform {
public:
  static constexpr char NAME[] = "vk";
  static constexpr char API_VERSION[] = "5.74";
  // A setting of the build.
  static int APP_ID();
  static PlatformVK& Instance();

  void Init(Action callback) override;
  std::string GetName() const override { return NAME; }
  void GetMe() override { GetMeWith(_getMe); }
  void GetFriends() override;
  void GetFriends(FriendsCallback callback) override;
  void GetFriendsInvite(FriendsCallback callback) override;
  // `param`: message, link, the id of the wall's owner and picture.
  void WallPost(const std::vector<std::string>& param, Action callback) override;
  // These two are the same. A cancelled login gives one response with an empty id.
  void Invite(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) override;
  void Notification(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) override;
  void IsMemberGroup(const std::string& groupId, const std::string& userId, GroupCallback callback) override;
  void JoinGroup(const std::string& groupId, GroupCallback callback) override;

private:
  PlatformVK();

  void LoadFriends(std::string_view how, Action firstStep, FriendsCallback callback);

  Helpers::VKRequestHelper _requests;
  Helpers::VKNotificationHelper _notification;
  Helpers::VKFriendsHelper _friends;
  Helpers::VKGroupHelper _group{_requests};
  Helpers::VKPostHelper _post;
  Helpers::VKGetMeHelper _getMe{_requests};
};

}  // namespace Assets::Game::Scripts::SocialNetworking::VK

using Assets::Game::Scripts::SocialNetworking::VK::PlatformVK;
