#pragma once

#include "app/catalogs/BaseLibrary.h"
#include "level/records/Drops.h"

// A pack of coins that is sold for real money.
struct BankLibItem : BaseLibItem {
  int amount = 0;
  int fakePrice = 0;       // The coins that the special offer shows crossed out beside `amount`.
  std::string identifier;  // Of its product in the store.
  float price = 0;         // For comparing packs; what the player pays is up to the store.
  int targetId = 0;        // 0 is the bank; any other, the special offer to that segment.

  // Carried by the format.
  int currency = 0;
  Drops drops;
  bool fakePlatformCurrency = false;
  std::string type;

  void Members(RecordIO& io);
};

using PackPtr = std::shared_ptr<const BankLibItem>;

// The coin packs.
class BankLibrary : public Catalog<BankLibrary, BankLibItem> {
public:
  static constexpr int ID_MINIMAL = 28;  // The pack that the others are compared with.

  std::vector<std::string> identifiers() const;
  // Each answers the first that fits, or null.
  PackPtr GetByIdentifier(const std::string& identifier) const;
  PackPtr GetByTarget(int targetId) const;
  // Every pack, the smallest first.
  std::vector<PackPtr> GetUsual() const;
  PackPtr GetMinimal() const { return GetItem(ID_MINIMAL); }
};
