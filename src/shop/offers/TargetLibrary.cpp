/*
 * Places the player in a segment by the current unlocked level and the sum paid. The question
 * whether there is a sale comes down to the id of the first segment that fits, with 0 for no fit
 * or no unlocked level.
 */
#include "shop/offers/TargetLibrary.h"

#include "base/Log.h"
#include "level/records/LevelLibItem.h"
#include "player/UserData.h"

void TargetLibItem::Members(RecordIO& io) {
  BaseLibItem::Members(io);
  io("minLevel", minLevel)("maxLevel", maxLevel)("minPaid", minPaid)("maxPaid", maxPaid);
}

std::string TargetLibItem::ToString() const {
  return fmt::format("minLevel = {}, maxLevel = {}, minPaid = {}, maxPaid = {}", minLevel, maxLevel, minPaid, maxPaid);
}

int TargetLibrary::FindTargetId() const {
  Log::Info("FindTargetId");
  const UserData& player = UserData::instance();
  const LevelPtr level = player.CurrentUnlockedLevel();
  Log::Info("userPaid = {}", player.paidSum);
  const auto target = level ? FindFirstSuitableTargetItem(level->dotID, player.paidSum) : nullptr;
  return target ? target->id : 0;
}

std::shared_ptr<const TargetLibItem> TargetLibrary::FindFirstSuitableTargetItem(int dotId, int paidSum) const {
  Log::Info("FindFirstSuitableTargetItem");
  const auto paid = static_cast<float>(paidSum);
  // The catalog's order decides where segments overlap: a player who paid 100 fits both 0 to 100
  // and 100 to 500, and gets the one listed first.
  for (const auto& target : items) {
    if (dotId < target->minLevel || dotId > target->maxLevel || paid < target->minPaid || paid > target->maxPaid)
      continue;
    Log::Info("target: {}", target->ToString());
    return target;
  }
  return nullptr;
}

bool TargetLibrary::IsAnySaleAvailable() const {
  Log::Info("IsAnySaleAvailable");
  // A segment must not have the id 0, since it would read as none.
  return FindTargetId() != 0;
}
