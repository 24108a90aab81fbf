/*
 * Passes OK calls to one Java class by method name, with text arguments. The Api methods return
 * nothing, so a caller that needs an outcome has to take it from Events. The listeners'
 * constructors tie answer names to those events, and PlatformOK::Init creates a listener through
 * ListenerFactory before it calls Initialize.
 */
#pragma once

#include "social/plugin/PluginClass.h"
#include "social/plugin/PluginListener.h"

// The bridge to the OK plugin: calls go out through Api, and answers come back through a listener as Events.
namespace OkSdk {

namespace Authorization {

// The numeric values index a table of names in Api::Initialize, so a new or moved entry needs the
// same change there.
enum class OkAuthType { NATIVE_SSO, WEBVIEW_OAUTH, ANY };

// PlatformOK hands VALUABLE_ACCESS, APP_INVITE and LONG_ACCESS_TOKEN from this list to its base.
struct OkScope {
  static constexpr char VALUABLE_ACCESS[] = "VALUABLE_ACCESS", SET_STATUS[] = "SET_STATUS",
                        PHOTO_CONTENT[] = "PHOTO_CONTENT", GROUP_CONTENT[] = "GROUP_CONTENT",
                        VIDEO_CONTENT[] = "VIDEO_CONTENT", APP_INVITE[] = "APP_INVITE",
                        LONG_ACCESS_TOKEN[] = "LONG_ACCESS_TOKEN";
};

}  // namespace Authorization

class Api {
public:
  // Has the login and the API requests.
  static inline PluginClass _javaClass{"com.oksdk.quorvel.okandroid.OkApi"};

  static void Initialize(const std::string& appId, const std::string& appKey, const std::string& redirectUri,
                         Authorization::OkAuthType authType);
  static void WallPost(const std::string& json) { _javaClass.Invoke("WallPost", {json}); }
  // The ids are joined by commas.
  static void SendAppNotification(const std::string& message, const std::string& usersIds) {
    _javaClass.Invoke("SendAppNotification", {message, usersIds});
  }
  static void SendAppInvite(const std::string& message, const std::string& usersIds) {
    _javaClass.Invoke("SendAppInvite", {message, usersIds});
  }
  static void GetFriendsList() { _javaClass.Invoke("GetFriendsList"); }
  static void GetAppFriendsList() { _javaClass.Invoke("GetAppFriendsList"); }
};

class Events : public PluginHub<Events> {
public:
  TextEvent OnSuccess_SendNotification;
  TextEvent OnSuccess_SendInvite, OnError_SendInvite;
  TextEvent OnSuccess_GetAppFriendsList;
  // Carries no text, unlike the other events here: a subscriber learns of the failure but gets no
  // reason.
  Event<> OnError_GetAppFriendsList;
};

namespace Listeners {

// The protected constructor keeps this from being created on its own; it is the shared base of the
// two phone listeners.
class PhoneListener : public PluginListener {
protected:
  PhoneListener();
};

class AndroidListener : public PhoneListener {
public:
  AndroidListener();
};

class iOSListener : public PhoneListener {
public:
  iOSListener();
};

class WebGlListener : public PluginListener {
public:
  WebGlListener();
};

}  // namespace Listeners

struct ListenerFactory {
  static Node& Create() { return PluginListener::Create<Listeners::AndroidListener>("OkSdkListiner"); }
};

}  // namespace OkSdk
