/*
 * Declares the quest level records and their catalog. Members hands the base fields and then each
 * field of its own to the RecordIO under a text key, so a new field needs an entry there too.
 */
#pragma once

#include <vector>

#include "app/catalogs/BaseLibrary.h"
#include "level/records/Needs.h"

struct LevelQuestLibItem : BaseLibItem {
  std::vector<int> levelList;
  Needs needs;
  int time = 0, viralityCounter = 0, viralityID = 0, pointID = 0, marketID = 0;

  void Members(RecordIO& io) {
    BaseLibItem::Members(io);
    io("levelList", levelList)("needs", needs)("time", time)("viralityCounter", viralityCounter);
    io("viralityID", viralityID)("pointID", pointID)("marketID", marketID);
  }
};

// Carried by the catalog bundle; nothing reads its records.
class LevelQuestLibrary : public Catalog<LevelQuestLibrary, LevelQuestLibItem> {};
