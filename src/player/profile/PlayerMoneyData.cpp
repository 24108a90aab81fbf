/*
 * Changes balances one currency at a time: SubtractMoney goes through AddCount for each part of a
 * price, so a price in two currencies raises the event twice.
 */
#include "player/profile/PlayerMoneyData.h"

#include <algorithm>
#include <climits>

#include "player/profile/SaveValues.h"
#include "shop/currency/Price.h"

bool PlayerMoneyData::TestCovers(const Price& price) const {
  return std::ranges::all_of(price.counts, [&](const auto& part) { return GetCount(part.Key) >= part.Value; });
}

void PlayerMoneyData::AddCount(const std::string& currency, int delta) {
  // Summed in 64 bits and clamped, so a huge reward stops at INT_MAX instead of overflowing.
  const std::int64_t sum = std::int64_t{GetCount(currency)} + delta;
  counts.Set(currency, static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)));
  onMoneyChange();
}

void PlayerMoneyData::SubtractMoney(const Price& price) {
  for (const auto& [currency, amount] : price.counts) AddCount(currency, -amount);
}

void PlayerMoneyData::Load(const Json& source) {
  for (const char* currency : CurrencyLibrary::CURRENCY) {
    // A currency that the source leaves out keeps its balance.
    if (source.Has(currency)) counts.Set(currency, source[currency].AsInt());
  }
}

void PlayerMoneyData::LoadFromSave(const Json& source) {
  // Unlike Load, this takes whatever currency names the save holds.
  for (const auto& [currency, amount] : SaveValues::MembersOf(source)) counts.Set(currency, amount.AsInt());
}

Json PlayerMoneyData::ToJson() const {
  Json json = Json::Object();
  for (const auto& [currency, amount] : counts) json.Set(currency, std::to_string(amount));
  return json;
}
