#include "app/catalogs/Controls.h"
#include "level/catalogs/BoostLibrary.h"
#include "map/daily/DailyBonus.h"
#include "player/PlayerTest.h"

namespace {

std::string Reply(std::string_view data) { return fmt::format(R"({{"response": {{"data": {}}}}})", data); }

// The third day of a week: two tasks today, the first still to win, one tomorrow, then an entry that cannot be read
// and one more behind it. The bonus of the day has no day of its own, the third day's is the seventh, which is the
// first again, and the last has nothing but its id.
constexpr std::string_view kWeek = R"({
  "points": [{"id": "6", "count": "0", "point": "0", "day": "3"}, {"id": 7, "count": 1, "point": 900, "day": 3},
             {"id": 8, "count": 0, "point": 0, "day": 4}, {"id": "six", "count": 0, "point": 0, "day": 3},
             {"id": 9, "count": 0, "point": 0, "day": 3}],
  "day_index": "3",
  "drop": [{"id": "", "drop_id": 2, "taken": "no"}, {"id": 3, "drop_id": 7, "taken": "no"}, {"drop_id": 4}]})";

std::vector<int> Levels(const std::vector<DailyTaskInfo>& tasks) {
  std::vector<int> levels;
  levels.reserve(tasks.size());
  for (const DailyTaskInfo& task : tasks) levels.push_back(task.levelId);
  return levels;
}

}  // namespace

using DailyQuests = OfflineTitle;

// The tasks stop at the first that cannot be read; the day's drop is the seventh read as the first; a reply with no
// day empties the quests and keeps the drops, where nothing of the day is to be found.
TEST_F(DailyQuests, ReadTheWeekFromTheServer) {
  DailyBonus& daily = DailyBonus::Instance();
  daily.LoadDbInfo(Reply(kWeek));
  EXPECT_EQ(Levels(daily.weekTaskList), (std::vector{6, 7, 8}));
  EXPECT_EQ(Levels(daily.GetTasksForToday()), (std::vector{6, 7}));
  EXPECT_EQ(daily.CurrentDayNumber(), 3);
  ASSERT_TRUE(daily.dropInfos);
  ASSERT_EQ(daily.dropInfos->drops.size(), 3u);
  EXPECT_EQ(daily.dropInfos->drops[0].day, 0);
  EXPECT_EQ(daily.dropInfos->drops[1].dropId, 1);
  EXPECT_EQ(daily.dropInfos->drops[2].day, 0);
  EXPECT_FALSE(daily.CheckDailyBonusAvailability());
  EXPECT_EQ(daily.GetRewardBoostName(), BoostLibrary::instance->GetItem(1)->getSpriteName());
  EXPECT_EQ(daily.GetRewardBoostAmount(), 2);

  daily.currentTaskNumber = 0;
  daily.LoadDbInfo(Reply(R"("[]")"));
  EXPECT_TRUE(daily.weekTaskList.empty());
  EXPECT_TRUE(daily.GetTasksForToday().empty());
  EXPECT_EQ(daily.CurrentDayNumber(), 0);
  EXPECT_FALSE(daily.IsLoadedLevelForDailyTask());
  EXPECT_EQ(daily.dropInfos->drops.size(), 3u);
  EXPECT_FALSE(daily.IsDailyBonusTaken());
}

// A task won offline is paid at the next load that finds its level in the week, even on another day, and then leaves
// the save in the same write as its coins, so no later load or restart pays it again; today's tasks stay as the server
// has them. A result for a level outside the week waits, unpaid.
TEST_F(DailyQuests, PayATaskWonOfflineOnce) {
  DailyBonus& daily = DailyBonus::Instance();
  UserData& user = UserData::instance();
  const int reward = Controls::instance->dailyQuestDrop.GetCurrency2Count(), before = user.money.coins();
  ASSERT_GT(reward, 0);
  const auto stored = [] { return Json::Parse(Prefs().Get("local_0")); };
  // A profile is written once it holds a result.
  user.levelStatistics.AddCompletionResult(UsualLevel(1), 5000);

  daily.KeepTaskResult(42, 5000);
  daily.LoadDbInfo(Reply(kWeek));
  EXPECT_EQ(user.money.coins(), before);
  EXPECT_EQ(stored()["dataToDailyBonus"], Json(R"({"id":42,"score":5000})"));

  daily.KeepTaskResult(8, 5000);
  daily.LoadDbInfo(Reply(kWeek));
  EXPECT_EQ(stored()["dataToDailyBonus"], Json(R"({"id":0,"score":0})"));
  EXPECT_EQ(stored().Path("money/currency").AsInt(), before + reward);
  daily.LoadDbInfo(Reply(kWeek));
  user.LoadFromSave(false);
  daily.LoadDbInfo(Reply(kWeek));
  EXPECT_EQ(user.money.coins(), before + reward);
  EXPECT_EQ(daily.GetTasksForToday().front().attempts, 0);
}

// Nothing pending is 0 and 0, which pays nothing, however often the week is read, even beside a task of level 0.
TEST_F(DailyQuests, NothingPendingPaysNothing) {
  DailyBonus& daily = DailyBonus::Instance();
  UserData& user = UserData::instance();
  const int before = user.money.coins();
  for (int load = 0; load < 2; ++load) {
    daily.LoadDbInfo(Reply(R"({"points": [{"id": 0, "count": 0, "point": 0, "day": 1}], "day_index": 1})"));
  }
  ASSERT_EQ(Levels(daily.GetTasksForToday()), std::vector{0});
  EXPECT_EQ(user.money.coins(), before);
}

// Each opening shows the ratings of its own reply; a picture list that is empty, or given as text, is read, and a
// reply without data leaves the ratings as they were.
TEST_F(DailyQuests, ReplaceTheRatingsWithEachReply) {
  DailyBonus& daily = DailyBonus::Instance();
  daily.LoadRatingInfo(Reply(R"({
    "day": [{"platform_avatar_info": "[]", "platform_id": "a", "mobile_quest_points_daily": "12"},
            {"platform_avatar_info": "[{\"link\": \"http://pics/1?a=1%26b=2\"}]", "platform_id": "b",
             "platform_first_name": "Ann", "mobile_quest_points_daily": "9"}],
    "week": [{"platform_id": "c", "mobile_quest_points_weekly": "40"}],
    "self": {"day": "3", "week": "7"}})"));
  ASSERT_EQ(daily.dayRatingList.size(), 2u);
  EXPECT_EQ(daily.dayRatingList[0].avaUrl, "");
  EXPECT_EQ(daily.dayRatingList[1].avaUrl, "http://pics/1?a=1&b=2");
  EXPECT_EQ(daily.dayRatingList[1].firstName, "Ann");
  EXPECT_EQ(daily.weekRatingList.at(0).scores, "40");
  EXPECT_EQ(daily.userRatingWeekPoints, "7");

  daily.LoadRatingInfo(Reply(R"({"day": [{"platform_avatar_info": [{"link": "http://pics/2"}], "platform_id": "d",
                                          "mobile_quest_points_daily": "1"}], "week": [], "self": {"day": "1"}})"));
  ASSERT_EQ(daily.dayRatingList.size(), 1u);
  EXPECT_EQ(daily.dayRatingList[0].avaUrl, "http://pics/2");
  EXPECT_TRUE(daily.weekRatingList.empty());

  daily.LoadRatingInfo(R"({"response": {}})");
  EXPECT_EQ(daily.dayRatingList.size(), 1u);
}
