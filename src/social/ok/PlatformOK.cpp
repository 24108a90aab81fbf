/*
 * Connects the OK helpers to the plugin platform base. Friend and sending calls follow one path:
 * CanStart turns a call away while a helper is busy, SetParams stores the callback, and
 * WhenLoggedIn receives one step that starts the work and another that cancels it. SetParams has
 * to come before WhenLoggedIn, because both steps work on what it stored. A call turned away still
 * gets an answer through its callback.
 */
#include "social/ok/PlatformOK.h"

#include "base/Service.h"
#include "platform/Browser.h"
#include "platform/Environment.h"
#include "social/ok/OkSdk.h"

namespace Assets::Game::Scripts::SocialNetworking::OK {

using OkSdk::Authorization::OkScope;

std::string PlatformOK::APP_ID() { return Service<Environment>().Setting("social/ok/appId").AsText(); }

std::string PlatformOK::PUBLIC_KEY() { return Service<Environment>().Setting("social/ok/appKey").AsText(); }

PlatformOK& PlatformOK::Instance() {
  static PlatformOK platform;
  return platform;
}

// The request helper uses the same Java class and event hub as the base.
PlatformOK::PlatformOK()
    : PluginPlatform("OK", OkSdk::Api::_javaClass, OkSdk::Events::Instance(),
                     {OkScope::VALUABLE_ACCESS, OkScope::APP_INVITE, OkScope::LONG_ACCESS_TOKEN}),
      _requests(OkSdk::Api::_javaClass, OkSdk::Events::Instance()) {}

void PlatformOK::Init(Action callback) {
  OkSdk::ListenerFactory::Create();
  _initCallback = std::move(callback);
  // The app id also completes the redirect string: for id 123 it ends in ok123.
  OkSdk::Api::Initialize(APP_ID(), PUBLIC_KEY(), "okauth://ok" + APP_ID(), OkSdk::Authorization::OkAuthType::ANY);
  // The plugin does not answer an initialisation. It is asked this once, and what it says does not matter.
  OkSdk::Api::_javaClass.IsLoggedIn();
  OnInitSuccess();
}

// The link of the sign-in chain: the list goes to OnGetAppFriendsDone, which stores it and moves
// on to the sync unless meChange is set.
void PlatformOK::GetFriends() { GetAppFriends("no callback", Bind(this, &PlatformOK::OnGetAppFriendsDone)); }

void PlatformOK::GetFriends(FriendsCallback callback) {
  callback ? GetAppFriends("with callback", callback) : GetFriends();
}

void PlatformOK::GetAppFriends(std::string_view how, FriendsCallback callback) {
  // The friends helper works through the shared request helper, so either being busy refuses the
  // call. The sign-in chain gets the empty list too, and so carries on instead of stalling.
  if (!CanStart(_requests.IsBusy() || _friends.IsBusy(), kFriendsBusy)) return Call(callback, Json::Items());
  Log::Info("OK GetFriends {}", how);
  _friends.SetParams(true, std::move(callback));
  WhenLoggedIn([this] { _friends.GetAppFriends(); }, [this] { _friends.CancelGetFriends(); });
}

void PlatformOK::GetFriendsInvite(FriendsCallback callback) {
  if (!CanStart(_friends.IsBusy(), kFriendsBusy)) return Call(callback, Json::Items());
  Log::Info("OK GetFriends invite");
  _friends.SetParams(false, std::move(callback));
  WhenLoggedIn([this] { _friends.GetInviteFriends(); }, [this] { _friends.CancelGetFriends(); });
}

void PlatformOK::WallPost(const std::vector<std::string>& param, Action callback) {
  PostWith(_post, param, std::move(callback));
}

void PlatformOK::Invite(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) {
  Send([this] { _notification.SendInvitations(); }, message, friendsId, std::move(callback));
}

void PlatformOK::Notification(const std::string& message, const SocialIds& friendsId, ResponsesCallback callback) {
  Send([this] { _notification.SendNotifications(); }, message, friendsId, std::move(callback));
}

// Invite and Notification share one helper and differ only in `firstStep`, so an invitation in
// progress also refuses a notification.
void PlatformOK::Send(Action firstStep, const std::string& message, const SocialIds& friendsId,
                      ResponsesCallback callback) {
  if (!CanStart(_notification.IsBusy(), kNotificationBusy)) return Call(callback, Refused(friendsId));
  _notification.SetParams(message, friendsId, std::move(callback));
  WhenLoggedIn(std::move(firstStep), [this] { _notification.CancelSending(); });
}

void PlatformOK::IsMemberGroup(const std::string& groupId, const std::string& userId, GroupCallback callback) {
  // The ids are captured by value, so the step stays valid if it runs after this call has
  // returned.
  AskGroup(_group, [=, this] { _group.CheckIsMember(groupId, userId); }, std::move(callback));
}

void PlatformOK::JoinGroup(const std::string& groupId, GroupCallback callback) {
  const std::string url = Service<Environment>().Setting("social/ok/groupPagePrefix").AsText() + groupId;
  Log::Warning("OK: Join group through API is not supported! Redirecting to URL: {}", url);
  Service<Browser>().Open(url);
  // Answers at once, without waiting for what the player does on the page.
  Call(callback, false);
}

}  // namespace Assets::Game::Scripts::SocialNetworking::OK
