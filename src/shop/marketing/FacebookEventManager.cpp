/*
 * Passes activation, spending and tutorial events to the Facebook SDK. The senders ask
 * IsLogAvailable first, and an event that comes while it says no is dropped, not kept for later.
 */
#include "shop/marketing/FacebookEventManager.h"

#include "base/Log.h"
#include "base/Service.h"
#include "platform/FacebookSdk.h"
#include "social/facebook/PlatformFB.h"
#include "social/platforms/PlatformCurrent.h"

bool FacebookEventManager::IsLogAvailable() {
  // Being initialized is not enough: the current platform must also be this one, or a player on
  // another network would be logged here.
  return PlatformFB::isInit && PlatformCurrent::GetName() == PlatformFB::name;
}

void FacebookEventManager::ActivateApp() {
  if (!IsLogAvailable()) return;
  Service<FacebookSdk>().ActivateApp();
  Log::Info("FB event: Activate App");
}

void FacebookEventManager::LogMoneySpent(const std::string& itemType, int itemId, float amount) {
  if (!IsLogAvailable()) return;
  // The amount travels as the event's own value, the item as its parameters.
  Service<FacebookSdk>().LogAppEvent("fb_mobile_spent_credits", amount,
                                     Json::Object({{"fb_content_type", itemType}, {"fb_content_id", itemId}}));
  Log::Info("FB event: Spent Credits: type = {}, id = {}", itemType, itemId);
}

void FacebookEventManager::LogTutorialCompleted(bool isSuccess, int levelId) {
  if (!IsLogAvailable()) return;
  const char* success = isSuccess ? "True" : "False";
  // This event has no value to add up, hence nullopt; the outcome goes as the text "True" or
  // "False".
  Service<FacebookSdk>().LogAppEvent("fb_mobile_tutorial_completion", std::nullopt,
                                     Json::Object({{"fb_success", success}, {"fb_content_id", levelId}}));
  Log::Info("FB event: Completed Tutorial: is successful = {}, level id = {}", success, levelId);
}
