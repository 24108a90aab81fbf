/*
 * Defines daily bonus records, read and written by field name, and a catalog that looks them up by
 * day number.
 */
#pragma once

#include <algorithm>

#include "app/catalogs/BaseLibrary.h"
#include "level/records/Drops.h"

struct DailyBonusLibItem : BaseLibItem {
  std::string description;
  int day = 0;
  Drops drops;

  void Members(RecordIO& io) { BaseLibItem::Members(io("description", description)("day", day)("drops", drops)); }
};

// The rewards from which the game server chooses each day's bonus.
class DailyBonusLibrary : public Catalog<DailyBonusLibrary, DailyBonusLibItem> {
public:
  std::shared_ptr<const DailyBonusLibItem> GetItemByDay(int day) const {
    // The first record with the day wins; a day without a record gives null.
    const auto item = std::ranges::find(items, day, &DailyBonusLibItem::day);
    return item == items.end() ? nullptr : *item;
  }
};
