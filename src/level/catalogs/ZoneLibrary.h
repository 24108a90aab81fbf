#pragma once

#include <string>
#include <vector>

#include "app/catalogs/BaseLibrary.h"
#include "level/LevelTypes.h"
#include "level/records/Needs.h"
#include "map/catalogs/ZoneRecords.h"

// A tale or an event: one map with its levels and chests. `title` is a text key.
struct ZoneLibItem : BaseLibItem {
  std::string type;
  std::vector<int> levels;  // Level ids in map order. Packing derives them from the level files.
  std::vector<int> chests;
  std::string chest_type;  // The look of its chests.
  std::vector<ZoneTrigger> triggers;
  std::string openedVirality;  // The id of the message that the open-tale window posts.
  std::string googleAchievement;

  // Carried by the format.
  Needs needs;
  ZoneLayer layer;
  ZonePlate plate;
  std::vector<std::string> animations;
  std::string iosAchievement, amazonAchievement;
  int sequencePosition = 0, starsToUnlock = 0;

  void Members(RecordIO& io);

  bool HasLevel(int levelId) const;
};

// The zones, in the order of the map and the book of tales.
class ZoneLibrary : public Catalog<ZoneLibrary, ZoneLibItem> {
public:
  static constexpr char ZONE_COMMON[] = "common", ZONE_ADVERTISING[] = "advertising", ZONE_EVENT[] = "event";

  // The first zone that lists the level, or null.
  ZonePtr GetItemByLevel(int levelId) const;
  // The zone's level records in map order; ids without a record are left out.
  std::vector<LevelPtr> LevelsOfZone(int zoneId) const;

  // The largest int when the zone has no usual level.
  int FindMinUsualLevelDotIdOfZone(int zoneId) const;
  // Only dots above 1 count; null and 0 when there is none.
  LevelPtr FindMaxLevelOfZone(int zoneId) const;
  int FindMaxLevelDotIdOfZone(int zoneId) const;
  // The player's stars; 0 until every level of the zone has been won.
  int GetStarsSumOnZone(int zoneId) const;

  // By first level; zones without levels go last.
  void Sort();
};
