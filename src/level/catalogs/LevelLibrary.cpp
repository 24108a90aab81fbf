/*
 * Splits the levels into one list per type and answers lookups by dot, random picks and the
 * question of which level to offer after a win. Index() rebuilds the lists from the catalog's
 * items, and the lookups read them through LevelsOfType. The choice of the next level also depends
 * on the player: a level counts as won when it has statistics, and as open when the player meets
 * its needs.
 */
#include "level/catalogs/LevelLibrary.h"

#include <algorithm>

#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "level/catalogs/ZoneLibrary.h"
#include "player/UserData.h"

namespace {

// Takes the list by value, so erasing thins out a copy and leaves the catalog's own items whole.
std::vector<LevelPtr> OfType(std::vector<LevelPtr> levels, std::string_view type) {
  std::erase_if(levels, [&](const LevelPtr& level) { return level->type != type; });
  return levels;
}

std::vector<LevelPtr> ByDot(std::vector<LevelPtr> levels) {
  // The id breaks ties, because this sort does not keep the order of equal elements: of two levels
  // on dot 5 with ids 9 and 7, id 7 comes first.
  std::ranges::sort(levels, {}, [](const LevelPtr& level) { return std::pair(level->dotID, level->id); });
  return levels;
}

bool IsWon(const LevelLibItem& level) {
  return UserData::instance().levelStatistics.GetStatistics(level.id) != nullptr;
}

bool IsOpen(const LevelLibItem& level) { return level.needs.TestIsPlayerMeets(UserData::instance()); }

}  // namespace

void LevelLibrary::Index() {
  // The base step goes first, then the lists are built from the same items.
  Catalog::Index();
  PostLoad();
}

void LevelLibrary::PostLoad() {
  levelByDot = ByDot(OfType(items, LevelLibItem::TYPE_USUAL));
  bonusLevelByDot = ByDot(OfType(items, LevelLibItem::TYPE_BONUS));
  questLevelByDot = ByDot(OfType(items, LevelLibItem::TYPE_QUEST));
  // This list keeps the catalog's order; NextAdvertisingLevel sorts the levels of a zone for
  // itself.
  advLevelByDot = OfType(items, LevelLibItem::TYPE_ADVERTISING);
}

const std::vector<LevelPtr>& LevelLibrary::LevelsOfType(std::string_view type) const {
  // The result is a reference, so an unknown type needs an empty list that outlives the call.
  static const std::vector<LevelPtr> none;
  if (type == LevelLibItem::TYPE_USUAL) return levelByDot;
  if (type == LevelLibItem::TYPE_BONUS) return bonusLevelByDot;
  if (type == LevelLibItem::TYPE_QUEST) return questLevelByDot;
  if (type == LevelLibItem::TYPE_ADVERTISING) return advLevelByDot;
  return none;
}

LevelPtr LevelLibrary::FindLevel(std::string_view type, int dotId) const {
  const std::vector<LevelPtr>& levels = LevelsOfType(type);
  // When several levels share a dot, the first in the list wins.
  const auto found = std::ranges::find(levels, dotId, &LevelLibItem::dotID);
  return found == levels.end() ? nullptr : *found;
}

LevelPtr LevelLibrary::GetRandomLevel(std::string_view type) const {
  return QVExtension::GetRandomElement(LevelsOfType(type));
}

LevelPtr LevelLibrary::GetNextAvailableLevel(const LevelLibItem& completedLevel) const {
  if (completedLevel.isUsualType()) return NextUsualLevel(completedLevel);
  if (completedLevel.isAdvType()) return NextAdvertisingLevel(completedLevel);
  return nullptr;
}

LevelPtr LevelLibrary::NextUsualLevel(const LevelLibItem& completed) const {
  const LevelPtr successor = FindLevel(LevelLibItem::TYPE_USUAL, completed.dotID + 1);
  int misses = 0;
  // After dot 10, the level on dot 11 is offered if it is won or open, but a later one only if it
  // is already won. The 21st miss ends the search, so with one level on each dot it looks no
  // further than dot 31.
  for (const LevelPtr& candidate : levelByDot) {
    if (candidate->dotID <= completed.dotID) continue;
    if (IsWon(*candidate) || (candidate == successor && IsOpen(*candidate))) return candidate;
    if (++misses > SEARCH_NEXT_LEVEL_REPEAT_COUNTER) break;
  }
  return nullptr;
}

LevelPtr LevelLibrary::NextAdvertisingLevel(const LevelLibItem& completed) const {
  const ZonePtr zone = ZoneLibrary::instance->GetItemByLevel(completed.id);
  if (!zone) {
    Log::Error("Can't find zone {}", completed.id);
    return nullptr;
  }
  // A zone lists its levels in map order, so they are sorted first to make the first match the one
  // with the lowest dot.
  for (const LevelPtr& candidate : ByDot(ZoneLibrary::instance->LevelsOfZone(zone->id))) {
    if (candidate->dotID > completed.dotID && (IsWon(*candidate) || IsOpen(*candidate))) return candidate;
  }
  return nullptr;
}
