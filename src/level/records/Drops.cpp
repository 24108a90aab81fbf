/*
 * Builds a reward from the server's JSON and answers questions about it. Loading sorts the entries
 * into separate lists for money, boosts and lives, with the fortune turns as a plain number. The
 * list of items and the icon are worked out from these on each call, so nothing has to be kept in
 * step.
 */
#include "level/records/Drops.h"

#include "base/Log.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/records/ImportJson.h"
#include "shop/currency/CurrencyLibrary.h"

// Loading appends to the lists, so a second call adds to the reward; only fortuneTurn is replaced.
void Drops::CreateAndLoadItems(const Json& source) {
  // The server writes an empty reward as [].
  if (!source.IsObject()) return;
  for (const char* currency : CurrencyLibrary::CURRENCY) {
    if (!source.Has(currency)) continue;
    MoneyDropItem& money = _money.emplace_back();
    money.currency = currency;
    money.count = source[currency].AsInt();
  }
  // Both keys feed one list and equal ids are not merged: boost 1 under each key gives two items.
  for (const char* key : {"boost", "boost_list"}) {
    for (const Json& entry : ItemsOrNone(source[key])) {
      BoostDropItem& boost = _boosts.emplace_back();
      boost.libItem = entry["id"].AsInt();
      boost.count = entry["count"].AsInt();
    }
  }
  if (source.Has("living")) _lifes.emplace_back().count = source["living"].AsInt();
  if (source.Has("fortune_turn")) fortuneTurn = source["fortune_turn"].AsInt();
}

// The pointers go stale when this object is destroyed or when further loading makes a list grow.
// Fortune turns have no item here.
std::vector<const BaseDropItem*> Drops::items() const {
  std::vector<const BaseDropItem*> all;
  all.reserve(_money.size() + _boosts.size() + _lifes.size());
  for (const MoneyDropItem& item : _money) all.push_back(&item);
  for (const BoostDropItem& item : _boosts) all.push_back(&item);
  for (const LifeDropItem& item : _lifes) all.push_back(&item);
  return all;
}

// Takes the first coin entry, not a sum over several.
int Drops::GetCurrency2Count() const {
  const auto coins = std::ranges::find(_money, CurrencyLibrary::kCoinName, &MoneyDropItem::currency);
  return coins == _money.end() ? 0 : coins->count;
}

// Coins win over boosts, and two or more boost entries share one sprite even if their ids are
// equal. A reward of lives alone gets the empty name.
std::string Drops::GetIcon() const {
  if (GetCurrency2Count() > 0) return "ico_currency_144x144";
  if (_boosts.size() > 1) return "item_17_75x75";
  if (_boosts.empty()) return "";
  switch (_boosts.front().libItem) {
    case BoostLibrary::ID_GHOST_FIRE: return "item_04_100x100";
    case BoostLibrary::ID_ADD_TWO_LIFE: return "item_09_100x100";
    case BoostLibrary::ID_ADD_THREE_LIFE: return "item_08_100x100";
    case BoostLibrary::ID_ADD_FOUR_LIFE: return "item_03_100x100";
    case BoostLibrary::ID_ADD_FIVE_LIFE: return "item_06_100x100";
    case BoostLibrary::ID_MAGIC_CROSS: return "item_10_100x100";
    default: Log::Info("No reward icon for the boost {}", _boosts.front().libItem); return "";
  }
}
