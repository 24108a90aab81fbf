#include "app/native/NetworkChecker.h"

#include "app/native/DeviceInfo.h"
#include "app/texts/LocaleManager.h"
#include "engine/templates/Fields.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(NetworkChecker);

void NetworkChecker::CheckConnection(Action networkLiveMethod, Action errorCallback) {
  if (DeviceInfo::IsNetworkAvailable()) return Call(networkLiveMethod);
  const LocaleManager& texts = LocaleManager::instance();
  WindowsManager::instance->ShowAlert(texts.GetItem("window-error-internet-alert-title"),
                                      texts.GetItem("window-error-internet-alert"));
  Call(errorCallback);
}

void NetworkChecker::OnFrame() {
  const bool wasConnected = std::exchange(isConnected, DeviceInfo::IsNetworkAvailable());
  if (isConnected && !wasConnected) OnUp();
}
