/*
 * Links zones to their levels and derives figures from them: the lowest and highest dots, the
 * player's stars and the order of the zones. The zone stores only level ids, so most of these
 * methods go through LevelsOfZone, which fetches the records from LevelLibrary. That catalog must
 * therefore be loaded before they are called.
 */
#include "level/catalogs/ZoneLibrary.h"

#include <algorithm>
#include <limits>

#include "base/Lists.h"
#include "level/catalogs/LevelLibrary.h"
#include "player/UserData.h"

namespace {

constexpr int kLargestInt = std::numeric_limits<int>::max();

}  // namespace

void ZoneLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("needs", needs)("openedVirality", openedVirality)("type", type)("chest_type", chest_type)("layer", layer);
  io("animations", animations)("triggers", triggers)("chests", chests)("plate", plate)("levels", levels);
  io("sequencePosition", sequencePosition)("googleAchievement", googleAchievement);
  io("iosAchievement", iosAchievement)("amazonAchievement", amazonAchievement)("starsToUnlock", starsToUnlock);
}

// Id 0 stands for no level and never matches, even if a list holds it.
bool ZoneLibItem::HasLevel(int levelId) const { return levelId != 0 && Contains(levels, levelId); }

ZonePtr ZoneLibrary::GetItemByLevel(int levelId) const {
  // Follows the order of `items`, so Sort can change the answer for a level that two zones list.
  const auto found = std::ranges::find_if(items, [&](const ZonePtr& zone) { return zone->HasLevel(levelId); });
  return found == items.end() ? nullptr : *found;
}

std::vector<LevelPtr> ZoneLibrary::LevelsOfZone(int zoneId) const {
  const ZonePtr zone = GetItem(zoneId);
  if (!zone) return {};
  std::vector<LevelPtr> levels;
  for (const int id : zone->levels) {
    if (LevelPtr level = LevelLibrary::instance->GetItem(id)) levels.push_back(std::move(level));
  }
  return levels;
}

int ZoneLibrary::FindMinUsualLevelDotIdOfZone(int zoneId) const {
  // Starts at the top so that any real dot is lower; a caller has to check for this value before
  // doing sums with it.
  int lowest = kLargestInt;
  for (const LevelPtr& level : LevelsOfZone(zoneId)) {
    if (level->isUsualType()) lowest = std::min(lowest, level->dotID);
  }
  return lowest;
}

LevelPtr ZoneLibrary::FindMaxLevelOfZone(int zoneId) const {
  LevelPtr highest;
  for (const LevelPtr& level : LevelsOfZone(zoneId)) {
    // The first candidate has to beat 1, later ones the best so far: dots 1, 4, 3 give 4, and a
    // zone with only dot 1 gives null. Of equal dots the first stays.
    if (level->dotID > (highest ? highest->dotID : 1)) highest = level;
  }
  return highest;
}

int ZoneLibrary::FindMaxLevelDotIdOfZone(int zoneId) const {
  const LevelPtr highest = FindMaxLevelOfZone(zoneId);
  return highest ? highest->dotID : 0;
}

int ZoneLibrary::GetStarsSumOnZone(int zoneId) const {
  int sum = 0;
  for (const LevelPtr& level : LevelsOfZone(zoneId)) {
    const auto* result = UserData::instance().levelStatistics.GetStatistics(level->id);
    // One level without a result cancels what was added before it: 3 and 2 stars followed by an
    // unwon level give 0, not 5.
    if (!result) return 0;
    sum += result->bestStarCount;
  }
  return sum;
}

void ZoneLibrary::Sort() {
  std::ranges::sort(items, {}, [](const ZonePtr& zone) {
    // Zones without levels all get the largest int as key, so they end up last, ordered among
    // themselves by id.
    return std::pair(zone->levels.empty() ? kLargestInt : zone->levels.front(), zone->id);
  });
}
