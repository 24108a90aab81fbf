#pragma once

#include <array>
#include <string>

#include "app/catalogs/BaseLibrary.h"

struct CurrencyLibItem : BaseLibItem {
  std::string name;  // Its key in the player's balance and in prices.

  void Members(RecordIO& io) {
    BaseLibItem::Members(io);
    io("name", name);
  }
};

// The currencies, of which there is one: the coin.
class CurrencyLibrary : public Catalog<CurrencyLibrary, CurrencyLibItem> {
public:
  static constexpr int ID_COIN = 2;
  static constexpr char kCoinName[] = "currency";
  // The names that are read from prices, rewards and saves.
  static constexpr std::array<const char*, 1> CURRENCY = {kCoinName};
};
