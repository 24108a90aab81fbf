#pragma once

#include "app/catalogs/BaseLibrary.h"

// Where a zone's map can be downloaded.
struct BundleLibItem : BaseLibItem {
  std::string url;
  std::string crc;  // The decimal CRC-32 of the download.
  int zoneID = 0;

  void Members(RecordIO& io) {
    BaseLibItem::Members(io);
    io("url", url)("crc", crc)("zoneID", zoneID);
  }
};

// content/catalogs/bundle.json, sorted by zone.
class BundleLibrary : public Catalog<BundleLibrary, BundleLibItem> {
public:
  void Index() override;

  // For a zone without an entry, the last entry; null only if there are none.
  std::shared_ptr<const BundleLibItem> GetItemByZone(int zoneID) const;
  bool isBundleZone(int zoneID) const;
};
