/*
 * Decides whether the partner's offer is open to this player, and pays its reward. The checks that
 * need no lookup come first, and the first one to settle the matter answers the callback; the
 * country is looked up when the profile does not tell it. The reward's flag lives in the profile,
 * so it outlasts the run.
 */
#include "shop/offers/SupersaleManager.h"

#include "app/catalogs/Controls.h"
#include "app/native/CountryDetector.h"
#include "app/native/DeviceInfo.h"
#include "base/Log.h"
#include "base/Service.h"
#include "base/Text.h"
#include "platform/Environment.h"
#include "player/UserData.h"
#include "shop/currency/Coins.h"

namespace {

constexpr float kTabletInches = 7;

// Of Latin and Russian letters.
std::string LowerCase(std::string_view text) {
  // Decoded first because a Cyrillic letter takes two bytes in UTF-8 and could not be shifted as a
  // single char.
  std::u32string letters = Text::Decode(text);
  for (char32_t& letter : letters) {
    // The distance of 32 between capital and small letters holds for both ranges, so "Россия"
    // becomes "россия". Ё lies outside them and stays as it is.
    if ((letter >= U'A' && letter <= U'Z') || (letter >= U'А' && letter <= U'Я')) letter += U'a' - U'A';
  }
  return Text::Encode(letters);
}

bool SeemsRussian(const std::string& countryCode) {
  Log::Info("CheckSupersaleAvailability: country code is {}", countryCode);
  // Another code does not rule the player out: with "kz" the environment's language still decides.
  if (LowerCase(countryCode) == "ru") return true;
  Log::Info("CheckSupersaleAvailability: System Language is {}", DeviceInfo::SystemLanguage());
  return Service<Environment>().language == "ru";
}

}  // namespace

SupersaleManager& SupersaleManager::Instance() {
  static SupersaleManager instance;
  return instance;
}

// Reads the tuning record, which must be loaded before the first call of Instance.
SupersaleManager::SupersaleManager()
    : RewardValue(Controls::instance->supersaleRewardValue),
      _appParameter(Controls::instance->supersaleAndroidBundleId) {
  Log::Info("Supersale: _appParameter = {}", _appParameter);
}

void SupersaleManager::DefaultInitialization() {
  constexpr int kDefaultReward = 111;
  RewardValue = kDefaultReward;
  _appParameter = Service<Environment>().Setting("defaultPartnerApp").AsText();
}

bool SupersaleManager::RewardGiven() const { return UserData::instance().supersaleRewardGiven; }

bool SupersaleManager::IsAppInstalled() const { return DeviceInfo::IsAppInstalled(_appParameter); }

void SupersaleManager::CheckSupersaleAvailability(std::function<void(bool)> OnCheckDone) const {
  if (!OnCheckDone) {
    Log::Error("CheckSupersaleAvailability: OnCheckDone is null!");
    return;
  }
  // The bound is inclusive: exactly 7 inches counts as a tablet.
  if (DeviceInfo::DeviceDiagonalSizeInInches() >= kTabletInches) {
    Log::Info("CheckSupersaleAvailability: it is a tablet!");
    return OnCheckDone(false);
  }
  if (RewardGiven() || !Controls::instance->supersaleIsOn) {
    Log::Info("CheckSupersaleAvailability: is not available!");
    return OnCheckDone(false);
  }
  Log::Info("CheckSupersaleAvailability: platform country is {}", UserData::instance().country);
  const std::string country = LowerCase(UserData::instance().country);
  // An empty country or "0" counts as unknown and leads to the lookup. Any other value settles the
  // answer here: "Russia" gives true, "US" false.
  if (!country.empty() && country != "0")
    return OnCheckDone(country == "ru" || country == "russia" || country == "россия");
  CountryDetector().GetCountryCode([OnCheckDone](const std::string& code) { OnCheckDone(SeemsRussian(code)); });
}

void SupersaleManager::GiveReward() {
  if (RewardGiven()) {
    Log::Warning("Reward for SuperSale app has already given!");
    return;
  }
  UserData& player = UserData::instance();
  // The flag goes up before the coins are added and one save follows both, so a second call finds
  // it and pays nothing.
  player.supersaleRewardGiven = true;
  player.NoteGrant();
  Coins::Add(RewardValue);
  player.Save(true);
}
