#pragma once

#include "app/catalogs/BaseLibrary.h"
#include "level/records/Drops.h"
#include "level/records/Needs.h"

struct ChestLibItem : BaseLibItem {
  std::string pointId;  // The marker of its zone's map at which it stands.
  Needs needs;
  Drops drops;

  // The stars of its zone that open it.
  int starsNeeded() const { return needs.GetStarTotalCountNeedItem().starZone.count; }
  void Members(RecordIO& io) { BaseLibItem::Members(io("pointId", pointId)("needs", needs)("drops", drops)); }
};

class ChestLibrary : public Catalog<ChestLibrary, ChestLibItem> {};
