#include "social/plugin/PluginPlatform.h"

#include "app/diagnostics/DebugLogger.h"
#include "app/settings/SettingsManager.h"
#include "base/Log.h"
#include "player/UserData.h"
#include "social/plugin/PluginClass.h"
#include "social/plugin/PluginEvents.h"
#include "social/plugin/PluginHelpers.h"

namespace {

void Trace(const std::string& step) { DebugLogger::StepTracking(DebugLogger::AuthZone, step); }

// The id goes into the settings and into the key of a save, where a blank or a line break would damage them.
bool IsUsableId(std::string_view id) {
  return !id.empty() && std::ranges::all_of(id, [](unsigned char letter) { return std::isalnum(letter); });
}

}  // namespace

PluginPlatform::PluginPlatform(std::string networkLabel, PluginClass& pluginClass, PluginEvents& hub,
                               std::vector<std::string> loginScopes, const std::string& loginName)
    : label(std::move(networkLabel)),
      loginLabel(loginName.empty() ? label : loginName),
      plugin(pluginClass),
      events(hub),
      scopes(std::move(loginScopes)) {}

void PluginPlatform::OnInitSuccess() {
  _isInitDone = true;
  CallOnce(_initCallback);
}

void PluginPlatform::OnInitError() {
  Log::Error("Failed to init {}!", label);
  CallOnce(_initCallback);
}

bool PluginPlatform::CheckInitialized() const {
  if (!_isInitDone) Log::Error("{}: Cannot operate, platform not initialized!", label);
  return _isInitDone;
}

bool PluginPlatform::CanStart(bool busy, std::string_view refusal) const {
  if (!CheckInitialized()) return false;
  if (busy) Log::Error("{}: {}", label, refusal);
  return !busy;
}

SocialResponses PluginPlatform::Refused(const SocialIds& friendsId) {
  SocialResponses responses;
  for (const std::string& id : friendsId) responses.push_back({id, SocialResponseState::Fail});
  return responses;
}

std::string PluginPlatform::GetUserId() const { return _userId.empty() ? SettingsManager::GetId() : _userId; }

void PluginPlatform::WhenLoggedIn(Action firstStep, Action cancelStep) {
  plugin.IsLoggedIn() ? firstStep() : StartLogIn(Accept::SameUser, firstStep, cancelStep);
}

void PluginPlatform::LogIn(Action successCallback, Action failCallback) {
  CheckInitialized() ? StartLogIn(Accept::AnyUser, successCallback, failCallback) : Call(failCallback);
}

void PluginPlatform::StartLogIn(Accept accept, Action successCallback, Action failCallback) {
  // The login that this one replaces has failed, and whoever hears so may have started yet another.
  while (_loginFailCallback) CallOnce(_loginFailCallback);
  accepted = accept;
  _loginSuccessCallback = std::move(successCallback);
  _loginFailCallback = std::move(failCallback);
  Trace("LogIn " + label);
  Log::Info("LogIn {}, success callback {}", loginLabel, _loginSuccessCallback ? "exists" : "null");
  StopListening();
  events.OnSuccess_Login.Add(this, &PluginPlatform::OnLoginDone);
  events.OnError_Login.Add(this, &PluginPlatform::OnLoginError);
  if (plugin.IsLoggedIn()) plugin.Logout();
  plugin.Login(scopes);
}

void PluginPlatform::OnLoginDone(const std::string& userId) {
  // Only a sign-in switches profiles; elsewhere this one would be saved over the other user's.
  const bool sameUser = SettingsManager::IsPlatform(GetName()) && userId == SettingsManager::GetId();
  if (!IsUsableId(userId) || (accepted == Accept::SameUser && !sameUser)) {
    plugin.Logout();
    return OnLoginError();
  }
  Trace("LogIn " + label + " Success");
  Log::Info("LogIn {} Success, userId {}", label, userId);
  StopListening();
  _userId = userId;
  ChangeProfile();
  _loginFailCallback = nullptr;
  CallOnce(_loginSuccessCallback);
}

void PluginPlatform::OnLoginError() {
  Trace("LogIn " + label + " Failed");
  Log::Info("LogIn {} Failed", label);
  StopListening();
  _loginSuccessCallback = nullptr;
  CallOnce(_loginFailCallback);
}

void PluginPlatform::StopListening() {
  events.OnSuccess_Login.Remove(this);
  events.OnError_Login.Remove(this);
}

void PluginPlatform::LogOut() {
  if (!CheckInitialized()) return;
  Trace("LogOut " + label);
  PlatformBase::LogOut();
  plugin.Logout();
}

void PluginPlatform::GetMeWith(PluginGetMeHelper& helper) {
  if (!CanStart(helper.IsBusy(), "Cannot send GetMe request, some request already in progress!")) {
    return TryGetFriends();
  }
  Log::Info("{}: Trying to GetMe, isLoggedIn: {}", label, plugin.IsLoggedIn() ? "True" : "False");
  helper.SetParams(GetUserId(), [this] { TryGetFriends(); });
  if (SettingsManager::GetId() != UserData::instance().socialID) ChangeProfile();
  WhenLoggedIn([&helper] { helper.SendGetMeRequest(); }, [&helper] { helper.CancelGetMeRequest(); });
}

void PluginPlatform::AskGroup(PluginGroupHelper& helper, Action request, GroupCallback callback) {
  if (!CanStart(helper.IsBusy(), "Cannot send group request, some request already in progress!")) {
    return Call(callback, false);
  }
  helper.SetParams(std::move(callback));
  WhenLoggedIn(std::move(request), [&helper] { helper.CancelGroupRequest(); });
}

void PluginPlatform::PostWith(PluginPostHelper& helper, const std::vector<std::string>& param, Action callback) {
  if (!CanStart(helper.IsBusy(), "Cannot wall post, post sequence already in progress!")) return Call(callback);
  helper.SetParams(param, std::move(callback));
  WhenLoggedIn([&helper] { helper.SendWallPost(); }, [&helper] { helper.CancelPost(); });
}
