#pragma once

#include <string>

#include "base/Event.h"
#include "level/records/SerializeDictionary.h"
#include "shop/currency/CurrencyLibrary.h"

struct Price;

// The player's balance per currency. Loading raises no event, so views read it again when they open.
class PlayerMoneyData {
public:
  PlayerMoneyData() { counts.Set(CurrencyLibrary::kCoinName, 0); }

  Event<> onMoneyChange;

  int GetCount(const std::string& currencyName) const { return counts.GetValue(currencyName); }
  int GetCount(const CurrencyLibItem& currency) const { return GetCount(currency.name); }
  int coins() const { return GetCount(CurrencyLibrary::kCoinName); }
  bool TestCovers(const Price& price) const;

  void AddCount(const std::string& currency, int delta);
  // Ask TestCovers first: nothing keeps the balance from going below zero.
  void SubtractMoney(const Price& price);

  // Takes the known currencies only.
  void Load(const Json& source);
  void LoadFromSave(const Json& source);
  Json ToJson() const;

private:
  SerializeDictionary<std::string, int> counts;
};
