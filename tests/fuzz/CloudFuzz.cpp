// The cloud's copy of the save comes from another device, in one of two forms: a local player's whole save, or a
// social player's coins, boosts and flags. Either may be damaged, and taking it must then change nothing.

#include "app/settings/SettingsManager.h"
#include "base/Error.h"
#include "base/Service.h"
#include "fuzz/FuzzGame.h"
#include "platform/Preferences.h"
#include "player/UserData.h"
#include "player/cloud/CloudCopy.h"
#include "player/profile/UserDataManager.h"

namespace CloudCopy = Quorvel::Native::Crossplatform::Cloud::CloudCopy;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame();
  const std::string copy = TextOf(data, size);
  const bool social = size % 2 == 1;
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::platform, social ? "vk" : "local");
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::id, social ? "77" : "0");
  UserData& user = UserData::instance();
  user.Init();
  const std::string before = user.MakeJsonData();
  try {
    CloudCopy::Apply(copy, social && data[0] % 2 ? CloudCopy::Parts::WithoutPartnerReward : CloudCopy::Parts::All);
  } catch (const Error&) {
    if (user.MakeJsonData() != before) Fault("a damaged cloud copy changed the profile");
  }
  auto& preferences = Service<Preferences>();
  const std::string key = UserDataManager::GetCurrentUserDataPlatform();
  for (const std::string& stored : {key, key + ".damaged", key + ".damaged2"}) preferences.Delete(stored);
  return 0;
}
