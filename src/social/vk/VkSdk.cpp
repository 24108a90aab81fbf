/*
 * Wires the messages of the VK plugin to the events of Events::Instance(). A listener does this in
 * its constructor: it gives On a message name, a log text and the event to raise, so subscribers
 * deal with the events and need not know which listener is at work. The loading overlay is handled
 * apart from this, by a plain function that raises no event.
 */
#include "social/vk/VkSdk.h"

#include "ui/windows/WindowsManager.h"

namespace VkSdk {

namespace Listeners {

AndroidListener::AndroidListener() {
  Events& events = Events::Instance();
  OnPhoneAnswers(events);
  On("OnSuccess_SendNotification", "OnSuccess_SendNotification notificationId:{0}", events.OnSuccess_SendNotification);
  On("OnInvalid_AccessToken", "OnInvalid_AccessToken", events.OnInvalid_AccessToken);
}

// The AndroidListener constructor runs first, so the phone answers and OnInvalid_AccessToken are
// already wired at this point.
iOSListener::iOSListener() {
  Events& events = Events::Instance();
  On("OnSuccess_WallPost", "OnSuccess_WallPost response:{0}", events.OnSuccess_WallPost);
  On("OnSuccess_SendNotification", "OnSuccess_SendNotification response:{0}", events.OnSuccess_SendNotification);
}

WebGlListener::WebGlListener() {
  Events& events = Events::Instance();
  OnWebInit(events);
  On("OnSuccess_Order", "OnSuccess_Order orderId:{0}", events.OnSuccess_Order);
  On("OnError_Order", "OnError_Order errorCode:{0}", events.OnError_Order, LogKind::Error);
  On("OnCancel_Order", "OnCancel_Order", events.OnCancel_Order);
  On("OnChanged_Settings", "OnChanged_Settings settings mask:{0}", events.OnChanged_Settings);
  On("OnCancel_Settings", "OnCancel_Settings", events.OnCancel_Settings);
  On("OnClosed_InviteBox", "OnClosed_InviteBox", events.OnClosed_InviteBox);
  On("OnSuccess_WallPost", "OnSuccess_WallPost postId:{0}", events.OnSuccess_WallPost);
  // A handler replaces the usual log text and event here, and it leaves the plugin's message out
  // of both.
  On("OnError_WallPost", [&events](const std::string&) {
    Log::Info("OnError_WallPost");
    events.OnError_WallPost("");
  });
  On("OnSuccess_GetAppPermissions", "OnSuccess_GetAppPermission settings mask:{0}", events.OnSuccess_GetAppPermissions);
  On("OnError_GetAppPermissions", "OnError_GetAppPermissions", events.OnError_GetAppPermissions);
}

}  // namespace Listeners

}  // namespace VkSdk

void VKListener::HideLoadingBar(const std::string& callbackMsg) {
  // The text must match exactly; on a different message the overlay stays.
  if (callbackMsg == RESPONSE_COMPLETE) WindowsManager::instance->HideLoading(true);
}
