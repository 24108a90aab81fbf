/*
 * Works out from the clock which lives have come back, instead of counting them up while the game
 * runs. CheckAutoIncrement turns the time since lastAutoIncrementTime into whole periods.
 * ChangeCount and LoadFromSave both go through it, and for the profile's own lives it arms a
 * delayed call of itself for as long as they are not full. Times are whole seconds.
 */
#include "player/profile/PlayerLifeData.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Main.h"
#include "app/util/QVExtension.h"
#include "player/UserData.h"

using QVExtension::GetTimestamp;

namespace {

constexpr int kClockSlack = 10;  // Seconds that the clock may go back unnoticed.
constexpr const char* kCheckCall = "CheckAutoIncrement";

// The check runs a second early and then on time, because the clock counts whole seconds.
void ArmCheck(int remaining) {
  if (!Main::instance) return;
  Main::instance->CancelCall(kCheckCall);
  Main::instance->After(kCheckCall, static_cast<float>(std::max(remaining - 1, 1)),
                        [] { UserData::instance().life.CheckAutoIncrement(); });
}

}  // namespace

std::string PlayerLifeData::CountText() const { return fmt::format("{}/{}", count, maxCount()); }

int PlayerLifeData::GetTimeToNextAutoIncrement() const {
  const std::int64_t remaining = std::int64_t{lastAutoIncrementTime} + autoIncrementPeriod - GetTimestamp();
  return static_cast<int>(std::max<std::int64_t>(remaining, 0));
}

void PlayerLifeData::ChangeCount(int delta) {
  if (delta == 0) return;
  // Must come before the count changes, as it restarts the period only if the lives are still
  // full. Otherwise a long full spell would hand the spent life straight back.
  UpdateLastAutoIncrementTime();
  count += delta;
  CheckAutoIncrement();
  count = std::max(count, 0);
  onLifesChange();
}

void PlayerLifeData::CheckAutoIncrement() {
  if (isFull()) return;
  CheckCurrentLastAutoIncrementTime();
  // With 2 of 5 lives, a start at 1000 and the time 5000, two periods of 1800 have passed: the
  // count becomes 4 and the start 4600, so the 400 seconds left over still count.
  const std::int64_t periods = (std::int64_t{GetTimestamp()} - lastAutoIncrementTime) / autoIncrementPeriod;
  const int before = count;
  if (periods > 0) {
    count = static_cast<int>(std::min<std::int64_t>(count + periods * autoIncrementDelta, maxCount()));
    lastAutoIncrementTime = static_cast<int>(lastAutoIncrementTime + periods * autoIncrementPeriod);
  }
  // Lives that are only being read, to try a save out, must not move the profile's timer.
  if (!isFull() && this == &UserData::instance().life) ArmCheck(GetTimeToNextAutoIncrement());
  if (count != before) onLifesChange();
}

void PlayerLifeData::CheckCurrentLastAutoIncrementTime() {
  // A start in the future would hold lives back until the clock caught up with it.
  if (lastAutoIncrementTime > GetTimestamp() + kClockSlack) lastAutoIncrementTime = GetTimestamp();
}

void PlayerLifeData::UpdateLastAutoIncrementTime() {
  if (isFull()) lastAutoIncrementTime = GetTimestamp();
}

void PlayerLifeData::RestoreFully() { count = std::max(count, maxCount()); }

void PlayerLifeData::LoadFromSave(const Json& source) {
  baseMaxCount = source["baseMaxCount"].IntOr(0);
  tempMaxCount = source["tempMaxCount"].IntOr(0);
  count = source["count"].IntOr(0);
  // RestoreFully needs both parts of the maximum, so they are read first.
  if (count < 0) RestoreFully();
  lastAutoIncrementTime = source["lastAutoIncrementTime"].IntOr(0);
  // Cleared so that the next save does not charge for the same level again.
  quitTimestamp = 0;
  if (const int leftAt = source["quitTimestamp"].IntOr(0); leftAt != 0) {
    lastAutoIncrementTime = leftAt;
    ChangeCount(-1);
  }
  CheckAutoIncrement();
}

Json PlayerLifeData::ToJson() const {
  return Json::Object({{"baseMaxCount", baseMaxCount},
                       {"tempMaxCount", tempMaxCount},
                       {"count", count},
                       {"lastAutoIncrementTime", lastAutoIncrementTime},
                       {"quitTimestamp", quitTimestamp}});
}
