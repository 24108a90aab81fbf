#pragma once

#include "social/platforms/PlatformBase.h"

class PluginClass;
class PluginEvents;
class PluginGetMeHelper;
class PluginGroupHelper;
class PluginPostHelper;

// What the networks that are reached through a plugin have in common: the login, and the rule that an operation is
// refused while its helper is busy and otherwise waits for a login. A refused operation answers as a failed one does.
class PluginPlatform : public PlatformBase {
public:
  std::string GetUserId() const override;
  void LogOut() override;

protected:
  // `label` names the network in the log; `loginLabel`, if given, in the line that starts a login.
  PluginPlatform(std::string label, PluginClass& plugin, PluginEvents& events, std::vector<std::string> scopes,
                 const std::string& loginLabel = "");

  void LogIn(Action successCallback, Action failCallback) override;
  void OnInitSuccess();
  void OnInitError();

  // These log why they answer false.
  bool CheckInitialized() const;
  bool CanStart(bool busy, std::string_view refusal) const;
  // Runs the first step as the account in the settings, logging in if need be.
  void WhenLoggedIn(Action firstStep, Action cancelStep);

  void GetMeWith(PluginGetMeHelper& helper);
  void AskGroup(PluginGroupHelper& helper, Action request, GroupCallback callback);
  void PostWith(PluginPostHelper& helper, const std::vector<std::string>& param, Action callback);
  static SocialResponses Refused(const SocialIds& friendsId);

  static constexpr char kFriendsBusy[] = "Cannot get friends, get friends already in progress";
  static constexpr char kNotificationBusy[] = "Cannot notify, notification sequence already in progress!";

  Action _initCallback;

private:
  enum class Accept { AnyUser, SameUser };

  void StartLogIn(Accept accept, Action successCallback, Action failCallback);
  void OnLoginDone(const std::string& userId);
  void OnLoginError();
  void StopListening();

  const std::string label, loginLabel;
  PluginClass& plugin;
  PluginEvents& events;
  const std::vector<std::string> scopes;
  Accept accepted = Accept::AnyUser;
  Action _loginSuccessCallback, _loginFailCallback;
  bool _isInitDone = false;
  std::string _userId;  // Of this run's last login.
};
