#pragma once

// What the shop does with the player's coins. The balance itself is the profile's: UserData::instance().money.coins().
namespace Coins {

void Add(int amount);
// Opens the bank, or says that there is no network.
void OfferMore();

}  // namespace Coins

// Signs for prices in real money. The store brings its own.
struct Currency {
  static constexpr char RUB[] = "ру", USD[] = "$";
};
