/*
 * Declares both directions of the traffic with the VK plugin. Requests are static calls that
 * return nothing, so a result can come back only as a message to a listener, which raises the
 * matching member of the shared Events object. A caller therefore subscribes to the event before
 * it makes the request. The listener for the loading overlay stands outside the namespace and does
 * not use Events.
 */
#pragma once

#include "social/plugin/PluginClass.h"
#include "social/plugin/PluginListener.h"

// The bridge to the VK plugin: calls go out through Api, and answers come back through a listener as Events.
namespace VkSdk {

namespace Authorization {

// The text of a constant is what counts, not its C++ name: the name can be changed freely, the
// text cannot.
struct VkScope {
  static constexpr char NOTIFY[] = "notify", FRIENDS[] = "friends", PHOTOS[] = "photos", AUDIO[] = "audio",
                        VIDEO[] = "video", DOCS[] = "docs", NOTES[] = "notes", PAGES[] = "pages", STATUS[] = "status",
                        WALL[] = "wall", GROUPS[] = "groups", MESSAGES[] = "messages",
                        NOTIFICATIONS[] = "notifications", STATS[] = "stats", ADS[] = "ads", OFFLINE[] = "offline",
                        EMAIL[] = "email", NOHTTPS[] = "nohttps", DIRECT[] = "direct";
};

}  // namespace Authorization

namespace Requests {

// Api takes the request type as a plain string, so the compiler does not hold callers to these two
// values.
struct VkRequestType {
  static constexpr char INVITE[] = "invite", REQUEST[] = "request";
};

}  // namespace Requests

class Api {
public:
  // Has the login and the API requests.
  static inline PluginClass _javaClass{"com.vksdk.quorvel.vkandroid.VkApi"};

  static void Initialize(int appId, const std::string& apiVersion) { _javaClass.Initialize({appId, apiVersion}); }
  static void WallPost(const std::string& userId, const std::string& message, const std::string& urlLink,
                       const std::string& photoLink) {
    // The plugin's method is named by a string, so a wrong name, count or order of arguments here
    // still compiles.
    _javaClass.Invoke("WallPost", {userId, message, urlLink, photoLink});
  }
  static void SendAppNotification(const std::string& userId, const std::string& message, const std::string& requestType,
                                  const std::string& requestName) {
    _javaClass.Invoke("SendAppNotification", {userId, message, requestType, requestName});
  }
  static void GetFriendsList(const std::string& requestType, int count, int offset, int extended,
                             const std::string& fields) {
    // The plugin's order differs from this method's own: extended goes first and requestType
    // fourth. Sorting the list to match the parameters would swap values without a compile error.
    _javaClass.Invoke("GetFriendsList", {extended, count, offset, requestType, fields});
  }
};

class Events : public PluginHub<Events> {
public:
  Event<> OnSuccess_SendNotification;
};

namespace Listeners {

class AndroidListener : public PluginListener {
public:
  AndroidListener();
};

// Derives from the Android listener to keep its wiring, and adds to it.
class iOSListener : public AndroidListener {
public:
  iOSListener();
};

class WebGlListener : public PluginListener {
public:
  WebGlListener();
};

}  // namespace Listeners

struct ListenerFactory {
  // Makes an AndroidListener without looking at the platform.
  static Node& Create() { return PluginListener::Create<Listeners::AndroidListener>("VkSdkListiner"); }
};

}  // namespace VkSdk

// Takes the loading overlay away when a plugin says that it is done.
class VKListener : public PluginListener {
public:
  static constexpr char RESPONSE_COMPLETE[] = "COMPLETE";

  VKListener() { On("HideLoadingBar", HideLoadingBar); }

  static void Init() { Create<VKListener>("VKListener"); }
  static void HideLoadingBar(const std::string& callbackMsg);
};
