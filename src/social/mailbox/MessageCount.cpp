/*
 * Asks the server for the waiting messages and runs the completion at any answer, leaving the
 * status, reply and profile's count alone.
 */
#include "app/native/DeviceInfo.h"
#include "app/settings/SettingsManager.h"
#include "base/Lists.h"
#include "player/UserData.h"
#include "player/server/Requests.h"
#include "social/mailbox/MessageUI.h"

void MessageUI::GetPresentsCount(Action callback) {
  if (!SettingsManager::IsSynchronized() || !DeviceInfo::IsNetworkAvailable()) return Call(callback);
  QVSAPI::RequestVirality::Get([callback](QVSAPI::ResponseStatus, const std::string&) { Call(callback); });
}
