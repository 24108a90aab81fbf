/*
 * Connects the game's social calls to the VK plugin. Friends and notifications are refused at once
 * if CanStart says no; otherwise their data go into the helper, a login is awaited, and the helper
 * then sends the request. Groups, posts and the profile hand that sequence to PluginPlatform and
 * supply only the helper and the request.
 */
#include "social/vk/PlatformVK.h"

#include "base/Service.h"
#include "platform/Environment.h"
#include "social/vk/VkSdk.h"

namespace Assets::Game::Scripts::SocialNetworking::VK {

using VkSdk::Authorization::VkScope;

int PlatformVK::APP_ID() { return Service<Environment>().Setting("social/vk/appId").AsInt(); }

PlatformVK& PlatformVK::Instance() {
  static PlatformVK platform;
  return platform;
}

// Members are built in declaration order, so _requests, declared first, exists before _group and
// _getMe take their reference to it.
PlatformVK::PlatformVK()
    : PluginPlatform("VK", VkSdk::Api::_javaClass, VkSdk::Events::Instance(),
                     {VkScope::FRIENDS, VkScope::PHOTOS, VkScope::OFFLINE, VkScope::NOHTTPS, VkScope::WALL,
                      VkScope::NOTIFY, VkScope::NOTIFICATIONS, VkScope::GROUPS},
                     "VK "),
      _requests(VkSdk::Api::_javaClass, VkSdk::Events::Instance()) {}

void PlatformVK::Init(Action callback) {
  VkSdk::ListenerFactory::Create();
  _initCallback = std::move(callback);
  VkSdk::Api::Initialize(APP_ID(), API_VERSION);
  // No listener waits for Initialize here, so success is announced as soon as it returns; the
  // callback has to be stored by then.
  OnInitSuccess();
}

void PlatformVK::GetFriends() {
  LoadFriends("no callback", [this] { _friends.GetAppFriends(); }, Bind(this, &PlatformVK::OnGetAppFriendsDone));
}

void PlatformVK::GetFriends(FriendsCallback callback) {
  if (!callback) return GetFriends();
  LoadFriends("with callback", [this] { _friends.GetAppFriends(); }, std::move(callback));
}

void PlatformVK::GetFriendsInvite(FriendsCallback callback) {
  LoadFriends("invite", [this] { _friends.GetInviteFriends(); }, std::move(callback));
}

void PlatformVK::LoadFriends(std::string_view how, Action firstStep, FriendsCallback callback) {
  if (!CanStart(_friends.IsBusy(), kFriendsBusy)) return Call(callback, Json::Items());
  Log::Info("VK GetFriends {}", how);
  // SetParams marks the helper busy before the login, so a second load during the login is
  // refused. A cancelled login must therefore cancel the helper, or it would stay busy.
  _friends.SetParams(std::move(callback));
  WhenLoggedIn(std::move(firstStep), [this] { _friends.CancelGetFriends(); });
}

void PlatformVK::WallPost(const std::vector<std::string>& param, Action callback) {
  PostWith(_post, param, std::move(callback));
}

void PlatformVK::Invite(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) {
  Notification(message, friendsId, std::move(callback));
}

void PlatformVK::Notification(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) {
  if (!CanStart(_notification.IsBusy(), kNotificationBusy)) return Call(callback, Refused(friendsId));
  _notification.SetParams(message, friendsId, std::move(callback));
  WhenLoggedIn([this] { _notification.StartSending(); }, [this] { _notification.CancelSending(); });
}

void PlatformVK::IsMemberGroup(const std::string& groupId, const std::string& userId, GroupCallback callback) {
  // The ids are captured by value, because the step may run after a login, when the caller's
  // strings may be gone.
  AskGroup(_group, [=, this] { _group.CheckIsMember(groupId, userId); }, std::move(callback));
}

void PlatformVK::JoinGroup(const std::string& groupId, GroupCallback callback) {
  AskGroup(_group, [=, this] { _group.JoinGroup(groupId); }, std::move(callback));
}

}  // namespace Assets::Game::Scripts::SocialNetworking::VK
