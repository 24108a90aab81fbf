#pragma once

#include "app/catalogs/BaseLibrary.h"

// A segment of players, by how far they have come and how much they have paid. All bounds are inclusive.
struct TargetLibItem : BaseLibItem {
  int minLevel = 0, maxLevel = 0;  // Map dots.
  float minPaid = 0, maxPaid = 0;

  void Members(RecordIO& io);
  std::string ToString() const;
};

// The segments to which special offers are made.
class TargetLibrary : public Catalog<TargetLibrary, TargetLibItem> {
public:
  // The id of the player's segment; 0 for none.
  int FindTargetId() const;
  std::shared_ptr<const TargetLibItem> FindFirstSuitableTargetItem(int dotId, int paidSum) const;
  bool IsAnySaleAvailable() const;
};
