/*
 * Checks the network on demand before an online action, and on a node once a frame, raising OnUp
 * when the state turns from offline to online.
 */
#include "app/native/NetworkChecker.h"

#include "app/native/DeviceInfo.h"
#include "engine/templates/Fields.h"
#include "ui/windows/Alerts.h"

REGISTER_COMPONENT(NetworkChecker);

void NetworkChecker::CheckConnection(Action networkLiveMethod, Action errorCallback) {
  if (DeviceInfo::IsNetworkAvailable()) return Call(networkLiveMethod);
  Alerts::ShowNoInternet();
  Call(errorCallback);
}

void NetworkChecker::OnFrame() {
  // The old state starts as false, so the first frame with a network raises OnUp too. The test
  // underneath may block while it pings.
  const bool wasConnected = std::exchange(isConnected, DeviceInfo::IsNetworkAvailable());
  if (isConnected && !wasConnected) OnUp();
}
