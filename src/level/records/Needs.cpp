/*
 * Checks the player's level statistics against two requirements, levels won and total stars, which
 * import JSON can fill. Both must hold for the whole to be met, and the unmet ones can be listed.
 */
#include "level/records/Needs.h"

#include <algorithm>

#include "level/records/ImportJson.h"
#include "player/UserData.h"

bool LevelCompleteListNeedItem::TestPlayerMeets(UserData& userData) const {
  return std::ranges::all_of(items,
                             [&](int levelId) { return userData.levelStatistics.GetStatistics(levelId) != nullptr; });
}

bool StarTotalCountNeedItem::TestPlayerMeets(UserData& userData) const {
  return userData.levelStatistics.GetTotalStarCount() >= starCount;
}

Needs::Needs(const Json& source) {
  // Without an object both requirements stay empty.
  if (!source.IsObject()) return;
  for (const Json& level : ItemsOrNone(source["completed_level_list"])) _levels.items.push_back(level["id"].AsInt());
  _stars.starCount = source["total_stars"].IntOr(0);
  // Each pass overwrites starZone, so the last zone in the array is kept.
  for (const Json& zone : ItemsOrNone(source["star_zone"]))
    _stars.starZone = {zone["id"].AsInt(), zone["count"].AsInt()};
}

bool Needs::TestIsPlayerMeets(UserData& userData) const {
  return _levels.TestPlayerMeets(userData) && _stars.TestPlayerMeets(userData);
}

std::vector<const BaseNeedItem*> Needs::GetNotMetByPlayerItems(UserData& userData) const {
  std::vector<const BaseNeedItem*> unmet = items();
  // What remains keeps the order of items(): levels first, then stars.
  std::erase_if(unmet, [&](const BaseNeedItem* item) { return item->TestPlayerMeets(userData); });
  return unmet;
}
