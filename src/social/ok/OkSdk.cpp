/*
 * Starts the OK plugin and ties the names of its answers to Events. A listener's constructor does
 * the tying, so a listener must exist before an answer can reach its event. The phone listeners
 * share the friend and invitation answers, while the web one derives from the plugin listener
 * directly.
 */
#include "social/ok/OkSdk.h"

namespace OkSdk {

void Api::Initialize(const std::string& appId, const std::string& appKey, const std::string& redirectUri,
                     Authorization::OkAuthType authType) {
  // Indexed by OkAuthType, so the order must follow the enum: ANY is 2 and picks the third name.
  static constexpr const char* kAuthTypeNames[] = {"NATIVE_SSO", "WEBVIEW_OAUTH", "ANY"};
  _javaClass.Initialize({appId, appKey, redirectUri, kAuthTypeNames[static_cast<int>(authType)]});
}

namespace Listeners {

PhoneListener::PhoneListener() {
  Events& events = Events::Instance();
  OnPhoneAnswers(events);
  On("OnSuccess_SendNotification", "OnSuccess_SendNotification response:{0}", events.OnSuccess_SendNotification);
  On("OnSuccess_SendInvite", "OnSuccess_SendNotification response:{0}", events.OnSuccess_SendInvite);
  On("OnError_SendInvite", "OnError_SendNotification error:{0}", events.OnError_SendInvite);
  On("OnSuccess_GetAppFriendsList", "OnSuccess_GetAppFriendsList:{0}", events.OnSuccess_GetAppFriendsList);
  On("OnError_GetAppFriendsList", "OnError_GetAppFriendsList:{0}", events.OnError_GetAppFriendsList);
}

// The PhoneListener constructor runs first, so this adds one answer to the shared set.
AndroidListener::AndroidListener() {
  On("OnInvalid_AccessToken", "OnInvalid_AccessToken", Events::Instance().OnInvalid_AccessToken);
}

iOSListener::iOSListener() {
  On("OnSuccess_Init", "OnSuccess_Init userId:{0}", Events::Instance().OnSuccess_Init);
  On("OnError_Init", "OnError_Init error:{0}", Events::Instance().OnError_Init);
}

WebGlListener::WebGlListener() {
  OnWebInit(Events::Instance());
  On("OnSuccess_Order", "OnSuccess_Order", Events::Instance().OnSuccess_Order);
  // This answer is only logged; the handler raises no event.
  On("OnCallback_HasAppPermissions",
     [](const std::string& allowed) { Log::Info("OnCallback_HasAppPermissions isAccessAllowed:{}", allowed); });
}

}  // namespace Listeners

}  // namespace OkSdk
