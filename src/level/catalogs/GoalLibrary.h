#pragma once

#include "app/catalogs/BaseLibrary.h"
#include "level/records/Drops.h"

struct GoalLibItem : BaseLibItem {
  Drops drops;

  void Members(RecordIO& io) {
    BaseLibItem::Members(io);
    io("drops", drops);
  }
};

// The rewards of the bonus screen's tasks. A level's goals are LevelConditions.
class GoalLibrary : public Catalog<GoalLibrary, GoalLibItem> {
public:
  static constexpr int ID_BONUS_SCREEN = 1;
};
