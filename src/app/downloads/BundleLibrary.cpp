/*
 * Sorts the download entries by zone and finds the one for a zone.
 */
#include "app/downloads/BundleLibrary.h"

void BundleLibrary::Index() {
  // GetItemByZone relies on this order: its fallback is the highest zone, and of several entries
  // for one zone it takes the lowest id.
  std::ranges::sort(items, {}, [](const auto& item) { return std::pair(item->zoneID, item->id); });
  Catalog::Index();
}

std::shared_ptr<const BundleLibItem> BundleLibrary::GetItemByZone(int zoneID) const {
  if (items.empty()) return nullptr;
  const auto found = std::ranges::find(items, zoneID, &BundleLibItem::zoneID);
  return found == items.end() ? items.back() : *found;
}

bool BundleLibrary::isBundleZone(int zoneID) const {
  return std::ranges::find(items, zoneID, &BundleLibItem::zoneID) != items.end();
}
