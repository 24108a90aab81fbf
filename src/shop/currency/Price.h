#pragma once

#include <string>

#include "level/records/SerializeDictionary.h"

// What something costs.
struct Price {
  std::string defaultCurrency;
  PriceDict::StringIntDict counts;

  Price() = default;
  // From {"currency": 30}; null and [] are no price.
  explicit Price(const Json& source);
  // The catalogs' form, {"defaultCurrency": "currency", "counts": [{"Key": "currency", "Value": 30}]}.
  void Members(RecordIO& io) { io("defaultCurrency", defaultCurrency)("counts", counts); }

  // An amount of 0 or less changes nothing.
  void SetManual(const std::string& currency, int amount);
  int GetCount(const std::string& currency) const { return counts.GetValue(currency); }
  int count() const { return GetCount(defaultCurrency); }
};
