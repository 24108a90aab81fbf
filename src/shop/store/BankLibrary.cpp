/*
 * Finds coin packs by store product or by segment, and lists them by size. The searches walk the
 * catalog in its own order and hand out its shared records, not copies.
 */
#include "shop/store/BankLibrary.h"

#include <algorithm>

void BankLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("amount", amount)("currency", currency)("drops", drops)("fakePlatformCurrency", fakePlatformCurrency);
  io("fakePrice", fakePrice)("identifier", identifier)("price", price)("targetId", targetId)("type", type);
}

std::vector<std::string> BankLibrary::identifiers() const {
  std::vector<std::string> all;
  all.reserve(items.size());
  for (const PackPtr& pack : items) all.push_back(pack->identifier);
  return all;
}

PackPtr BankLibrary::GetByIdentifier(const std::string& identifier) const {
  const auto pack = std::ranges::find(items, identifier, &BankLibItem::identifier);
  return pack == items.end() ? nullptr : *pack;
}

PackPtr BankLibrary::GetByTarget(int targetId) const {
  // The target 0 would match a pack of the ordinary bank, so a caller who wants an offer must rule
  // it out first.
  const auto pack = std::ranges::find(items, targetId, &BankLibItem::targetId);
  return pack == items.end() ? nullptr : *pack;
}

std::vector<PackPtr> BankLibrary::GetUsual() const {
  // Sorting a copy keeps the catalog's order, on which the first-fit searches depend. Packs of
  // equal amount may come in either order.
  std::vector<PackPtr> packs = items;
  std::ranges::sort(packs, {}, &BankLibItem::amount);
  return packs;
}
