#pragma once

#include <string>

#include "base/Event.h"

// The answers that the plugins of both networks give. Calling an event raises it.
class PluginEvents {
public:
  using TextEvent = Event<const std::string&>;

  Event<> OnSuccess_Init, OnError_Init;
  TextEvent OnSuccess_Login;  // The user's id.
  Event<> OnError_Login;
  Event<> OnSuccess_Order, OnError_Order, OnCancel_Order;
  Event<int> OnChanged_Settings;
  Event<> OnCancel_Settings, OnClosed_InviteBox;
  Event<> OnSuccess_WallPost;
  TextEvent OnError_WallPost;
  Event<int> OnSuccess_GetAppPermissions;
  Event<> OnError_GetAppPermissions;
  TextEvent OnError_SendNotification;
  TextEvent OnSuccess_SendRequest, OnError_SendRequest;
  TextEvent OnSuccess_GetFriendsList;
  Event<> OnError_GetFriendsList;
  Event<> OnInvalid_AccessToken;
};

// The one hub of a network's plugin, which adds the answers of its own.
template <class Hub>
class PluginHub : public PluginEvents {
public:
  static Hub& Instance() {
    static Hub hub;
    return hub;
  }

private:
  PluginHub() = default;
  friend Hub;
};
