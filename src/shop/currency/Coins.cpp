/*
 * Changes the balance by a signed amount, and opens the bank only after the connection check
 * passes.
 */
#include "shop/currency/Coins.h"

#include "app/native/NetworkChecker.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

void Coins::Add(int amount) { UserData::instance().money.AddCount(CurrencyLibrary::kCoinName, amount); }

void Coins::OfferMore() {
  NetworkChecker::CheckConnection([] { WindowsManager::instance->ShowBank(); });
}
