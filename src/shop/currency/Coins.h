#pragma once

// The player's coins, as the shop deals in them.
namespace Coins {

int Balance();
void Add(int amount);
// Opens the bank, or says that there is no network.
void OfferMore();

}  // namespace Coins

// Signs for prices in real money. The store brings its own.
struct Currency {
  static constexpr char RUB[] = "ру", USD[] = "$";
};
