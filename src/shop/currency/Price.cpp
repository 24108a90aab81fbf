/*
 * Takes amounts for the known currencies only; one that is absent reads as 0 and is dropped, which
 * leaves no default currency.
 */
#include "shop/currency/Price.h"

#include "shop/currency/CurrencyLibrary.h"

Price::Price(const Json& source) {
  if (!source.IsObject()) return;
  for (const char* currency : CurrencyLibrary::CURRENCY) SetManual(currency, source[currency].IntOr(0));
}

void Price::SetManual(const std::string& currency, int amount) {
  if (amount <= 0) return;
  counts.Set(currency, amount);
  // The last currency set becomes the default, the one that count() answers for.
  defaultCurrency = currency;
}
