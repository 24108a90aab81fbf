/*
 * Reads the server's replies into tasks, bonuses and ratings, and pays rewards from them into the
 * player's profile. LoadDbInfo comes first, since it sets the current day by which today's tasks
 * and bonus are found; it also settles a task that was won offline. Ratings arrive in a reply of
 * their own and have to be loaded after it, because it clears them. Giving the bonus and showing
 * its boost both start from today's drop and look up its contents in DailyBonusLibrary.
 */
#include "map/daily/DailyBonus.h"

#include "app/catalogs/Controls.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Text.h"
#include "level/catalogs/BoostLibrary.h"
#include "map/daily/DailyBonusLibrary.h"
#include "player/UserData.h"
#include "player/server/Requests.h"

using QVSAPI::RequestDailyBonus;

namespace {

// The server counts a seventh bonus, which is the first again.
constexpr int kSeventhDrop = 7, kFirstDrop = 1;

Json DataOf(const std::string& reply) { return Json::TryParse(reply).Path("response/data"); }

// A daily task's level leaves no level result, so the coins must be saved without one.
void AddTaskCoins() {
  // Only adds the coins; both callers save straight after.
  UserData& user = UserData::instance();
  user.NoteGrant();
  user.money.AddCount(CurrencyLibrary::kCoinName, Controls::instance->dailyQuestDrop.GetCurrency2Count());
}

std::vector<RatingPlaceInfo> ReadRating(const Json& entries, std::string_view pointsKey) {
  std::vector<RatingPlaceInfo> rating;
  // Anything but a list gives an empty rating. Within a list, an entry with missing fields keeps
  // its place, with empty texts.
  if (!entries.IsArray()) return rating;
  for (const Json& entry : entries.items()) {
    // The list of pictures may come as its own JSON text.
    const Json pictures = Json::TryParse(entry.Path("platform_avatar_info").TextOr(""));
    RatingPlaceInfo& place = rating.emplace_back();
    // The first picture's link, with its escaped ampersands turned back into plain ones.
    place.avaUrl = Text::Replace(pictures.Path("0/link").TextOr(""), "%26", "&");
    place.platformID = entry.Path("platform_id").TextOr("");
    place.firstName = entry.Path("platform_first_name").TextOr("");
    place.lastName = entry.Path("platform_last_name").TextOr("");
    place.scores = entry.Path(pointsKey).TextOr("");
  }
  return rating;
}

}  // namespace

std::string DailyTaskInfo::ToString() const {
  return fmt::format("Daily task info: levelId = {}; attempts = {}; points = {}; day = {}", levelId, attempts, points,
                     day);
}

// An entry with id 3, drop_id 7 and taken "yes" becomes day 3, drop 1, taken. An empty id gives
// day 0.
DropInfo::DropInfo(const Json& source)
    : day(source["id"].TextOr("").empty() ? 0 : source["id"].AsInt()),
      dropId(source["drop_id"].AsInt() == kSeventhDrop ? kFirstDrop : source["drop_id"].AsInt()),
      bTaken(source["taken"].TextOr("") == "yes") {}

// Writes the flag as a number: day 3, once taken, gives [[3,1]].
std::string DropInfo::ConverToDailyBonusFormat() const { return fmt::format("[[{},{:d}]]", day, bTaken); }

std::string DropInfo::ToString() const {
  return fmt::format("DropInfo: day = {}; dropId = {}; bTaken = {}", day, dropId, bTaken);
}

DropInfoContainer::DropInfoContainer(const Json& data) {
  // The whole loop is guarded, so a failure keeps the entries read before it and still leaves a
  // container, perhaps an empty one.
  try {
    for (const Json& entry : data["drop"].items()) drops.emplace_back(entry);
  } catch (const Error&) {
    Log::Warning("There is no drop info!");
  }
}

// The pointer leads into `drops`, so a change through it is kept, but it must not be held across
// the next load, which replaces the container.
DropInfo* DropInfoContainer::GetDropInfoByDay(int dayNum) {
  const auto drop = std::ranges::find(drops, dayNum, &DropInfo::day);
  return drop == drops.end() ? nullptr : &*drop;
}

DailyBonus& DailyBonus::Instance() {
  static DailyBonus instance;
  return instance;
}

void DailyBonus::LoadDbInfo(const std::string& dbInfo) {
  // Cleared before the reply is looked at, so that one without a readable day leaves no tasks and
  // day 0 instead of the last reply's.
  weekTaskList.clear();
  dayTaskList.clear();
  weekRatingList.clear();
  dayRatingList.clear();
  currentDay = 0;
  ResetCurrentTaskNumber();

  const Json data = DataOf(dbInfo);
  const auto today = Text::Parse<int>(data.Path("day_index").TextOr(""));
  if (!today) return;
  ParseTasks(data);
  dropInfos.emplace(data);
  currentDay = *today;
  Log::Info("Daily bonus current day = {}", currentDay);
  // Needs the day and the week's tasks already set. The day's list is still empty here, so this
  // filters the week's; SyncData follows because it marks its task in the result.
  dayTaskList = GetTasksForToday();
  SyncData();
}

void DailyBonus::ParseTasks(const Json& data) {
  if (!data.Has("points")) return;
  try {
    for (const Json& task : data["points"].items()) {
      // All four numbers must be readable. The first task that fails ends the reading, and those
      // before it stay.
      weekTaskList.push_back({task["id"].AsInt(), task["count"].AsInt(), task["point"].AsInt(), task["day"].AsInt()});
    }
  } catch (const Error&) {
    Log::Warning("Can't parse tasks");
  }
}

// Sends, and pays for, a task won without a network. The result is cleared before the save that holds the coins,
// so that a run killed after it pays neither twice nor never.
void DailyBonus::SyncData() {
  UserData& user = UserData::instance();
  const auto [levelId, score] = user.dataToDailyBonus;
  // A level of 0 means that nothing waits. A result whose level is not among the week's tasks is
  // neither sent nor paid, and stays in the profile.
  if (levelId == 0 || std::ranges::count(weekTaskList, levelId, &DailyTaskInfo::levelId) == 0) return;
  SendTaskResult(levelId, score);
  // The reply was made before this result was sent, so the task is marked as done here; otherwise
  // GiveTaskReward could pay for it again and the day's bonus would still count it as open.
  if (const auto task = std::ranges::find(dayTaskList, levelId, &DailyTaskInfo::levelId); task != dayTaskList.end()) {
    task->points = score;
    task->attempts = 1;
  }
  user.dataToDailyBonus = {};
  AddTaskCoins();
  user.Save(true);
}

// Saved at once: the coins of a task won offline wait in the save, and a run that ends before the next save would
// lose them.
void DailyBonus::KeepTaskResult(int levelId, int score) {
  UserData& user = UserData::instance();
  user.dataToDailyBonus = {levelId, score};
  user.Save(false);
}

void DailyBonus::SendTaskResult(int levelId, int score) {
  // Level 120 won with 5000 points is sent as [[120,5000]].
  RequestDailyBonus::SendTaskData(UserData::instance().socialID, fmt::format("[[{},{}]]", levelId, score), nullptr);
}

void DailyBonus::LoadRatingInfo(const std::string& ratingInfo) {
  const Json data = DataOf(ratingInfo);
  // A reply without data leaves the ratings as they are.
  if (!data.IsObject()) return;
  dayRatingList = ReadRating(data["day"], "mobile_quest_points_daily");
  weekRatingList = ReadRating(data["week"], "mobile_quest_points_weekly");
  userRatingDayPoints = data.Path("self/day").TextOr("");
  userRatingWeekPoints = data.Path("self/week").TextOr("");
}

std::vector<DailyTaskInfo> DailyBonus::GetTasksForSpecificDay(int dayNum) const {
  // Today's own list is preferred because it holds results marked since the load, which the week's
  // list lacks.
  if (dayNum == currentDay && !dayTaskList.empty()) return dayTaskList;
  std::vector<DailyTaskInfo> tasks = weekTaskList;
  std::erase_if(tasks, [&](const DailyTaskInfo& task) { return task.day != dayNum; });
  return tasks;
}

std::optional<DailyTaskInfo> DailyBonus::GetTaskInfo(int taskNum, int dayNum) const {
  const std::vector<DailyTaskInfo> tasks = GetTasksForSpecificDay(dayNum);
  // The number is an index into that day's tasks. The -1 that stands for no task being played
  // gives none, and so does a number past the end.
  return taskNum >= 0 && taskNum < Count(tasks) ? std::optional(tasks[taskNum]) : std::nullopt;
}

void DailyBonus::GiveTaskReward() {
  const auto task = GetCurrentTaskInfo();
  if (!task || task->attempts != 0) return;
  AddTaskCoins();
  UserData::instance().Save(true);
}

// Null before the first load with data, and on a day that has no entry.
DropInfo* DailyBonus::TodaysDrop() { return dropInfos ? dropInfos->GetDropInfoByDay(currentDay) : nullptr; }

bool DailyBonus::IsDailyBonusTaken() { return TodaysDrop() && TodaysDrop()->bTaken; }

bool DailyBonus::CheckDailyBonusAvailability() {
  // Every task of the day has to be done: attempts of 1, 2 and 0 leave one open, so the bonus is
  // not available yet.
  return !IsDailyBonusTaken() && std::ranges::count(dayTaskList, 0, &DailyTaskInfo::attempts) == 0;
}

bool DailyBonus::GiveDailyBonus() {
  DropInfo* drop = TodaysDrop();
  if (!drop) {
    Log::Warning("Can't find drop info for day = {}", currentDay);
    return false;
  }
  if (drop->bTaken) {
    Log::Info("Daily bonus for day {} with drop id = {} is already taken", drop->day, drop->dropId);
    return false;
  }
  // Looked up before anything changes, so each early return leaves both the profile and the flag
  // untouched.
  const auto reward = DailyBonusLibrary::instance->GetItem(drop->dropId);
  if (!reward) {
    Log::Warning("Can't give daily bonus! There is no drop with id = {}", drop->dropId);
    return false;
  }
  UserData& user = UserData::instance();
  user.ApplyDrops(reward->drops);
  user.Save(true);
  // Set before the report, which is written from this flag and would otherwise say [[3,0]] for day
  // 3. It also turns away a second call.
  drop->bTaken = true;
  RequestDailyBonus::SendDropStatus(user.socialID, drop->ConverToDailyBonusFormat(), nullptr);
  Log::Info("Daily bonus was successfully given");
  return true;
}

const BoostDropItem* DailyBonus::TodaysBoost() {
  const auto reward = TodaysDrop() ? DailyBonusLibrary::instance->GetItem(TodaysDrop()->dropId) : nullptr;
  // Null if today has no bonus, the library lacks it or it holds no boosts; the two getters below
  // turn that into an empty name and 0.
  return reward && !reward->drops.GetBoostItems().empty() ? &reward->drops.GetBoostItems().front() : nullptr;
}

std::string DailyBonus::GetRewardBoostName() {
  const auto boost = TodaysBoost() ? BoostLibrary::instance->GetItem(TodaysBoost()->libItem) : nullptr;
  return boost ? boost->getSpriteName() : "";
}

int DailyBonus::GetRewardBoostAmount() { return TodaysBoost() ? TodaysBoost()->count : 0; }
