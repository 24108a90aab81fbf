/*
 * Reports installs, levels and purchases to the marketing SDK through two pieces of static state,
 * a flag and a currency. Initialization raises the flag once the device has an id, and events sent
 * before that are dropped, not queued. Revenue also needs the currency to be set beforehand.
 */
#include "shop/marketing/AppsFlyerHelper.h"

#include "app/native/DeviceInfo.h"
#include "app/settings/SharedPrefs.h"
#include "base/Log.h"
#include "base/Service.h"
#include "platform/Environment.h"
#include "platform/MarketingSdk.h"

void AppsFlyerHelper::TryInitialize() {
  if (!_isInited) SharedPrefs::GenerateUniqueId("", Initialize);
}

void AppsFlyerHelper::Initialize() {
  // Checked again because this method also serves as the callback: two calls of TryInitialize
  // before the id arrives could otherwise set up the SDK twice.
  if (_isInited) return;
  const std::string deviceId = SharedPrefs::UniqueId();
  // The flag stays down here, so a later TryInitialize can try again.
  if (deviceId.empty()) {
    Log::Info("AppsFlyer SharedPrefs.UniqueId is empty!");
    return;
  }
  Log::Info("Start AppsFlyer initialization");
  _isInited = true;
  const Environment& environment = Service<Environment>();
  MarketingSdk& sdk = Service<MarketingSdk>();
  sdk.SetIsDebug(environment.development);
  sdk.SetCustomerUserId(deviceId);
  Log::Info("AppsFlyer CustomerUserID = {}", deviceId);
  Log::Info("AppsFlyer unique install ID = {}", sdk.InstallId());
  sdk.Init(environment.Setting("marketing/APPSFLYER_DEV_KEY").AsText());
  sdk.SetAppId(environment.Setting("marketing/ANDROID_APP_ID").AsText());
}

void AppsFlyerHelper::SetCurrency(const std::string& cur) {
  // After "RUB" a later "USD" is ignored, while a value of another length, such as "", can still
  // be replaced.
  if (HasCurrency()) return;
  currency = cur;
  Log::Info("AppsFlyerHelper.currency = {}", currency);
}

void AppsFlyerHelper::Send(const std::string& name, const Json& parameters) {
  if (_isInited) Service<MarketingSdk>().SendEvent(name, parameters);
}

void AppsFlyerHelper::SendRevenue(const std::string& price, const std::string& id) {
  if (!_isInited) return;
  if (!HasCurrency()) {
    Log::Info("Currency is not in a legal format");
    return;
  }
  Send("af_purchase",
       Json::Object({{"af_currency", currency}, {"af_revenue", price}, {"af_quantity", "1"}, {"af_content_id", id}}));
  Log::Info("af_purchase: {} {} {}", price, currency, id);
}

void AppsFlyerHelper::SendLevelCompleted(const std::string& level) {
  // Level "12" gives the event name "12_level_completed", whereas SendLevelAchieved keeps one name
  // and tells the level in the parameter alone.
  Send(level + "_level_completed", Json::Object({{"af_level", level}}));
}

void AppsFlyerHelper::SendLevelAchieved(const std::string& level) {
  Send("af_level_achieved", Json::Object({{"af_level", level}}));
}

void AppsFlyerHelper::SendUniqueIdGenerated() {
  // Send has the same check; this one keeps the log from reporting an event that was dropped.
  if (!_isInited) return;
  Send("unique_id_generated", Json::Object({{"platform", DeviceInfo::Platform()}}));
  Log::Info("==== UniqueIdGenerated has sent");
}
