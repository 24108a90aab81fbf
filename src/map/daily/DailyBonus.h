#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "social/panels/RatingPlace.h"

struct BoostDropItem;

// One level that the server has set as a task.
struct DailyTaskInfo {
  std::string ToString() const;

  int levelId = 0;
  int attempts = 0;  // Completions; 0 is not done yet.
  int points = 0;    // The score that the server holds.
  int day = 0;
};

// The bonus of one day.
struct DropInfo {
  explicit DropInfo(const Json& source);
  std::string ConverToDailyBonusFormat() const;
  std::string ToString() const;

  int day = 0;
  int dropId = 0;  // Of a DailyBonusLibItem.
  bool bTaken = false;
};

class DropInfoContainer {
public:
  // From the data of a reply. The list ends at the first entry that cannot be read.
  explicit DropInfoContainer(const Json& data);
  DropInfo* GetDropInfoByDay(int dayNum);

  std::vector<DropInfo> drops;
};

// The daily quests as the game server last reported them: the week's tasks, each day's bonus and the ratings. It pays
// the rewards and reports back, and stores nothing itself.
class DailyBonus {
public:
  static DailyBonus& Instance();

  // Each takes the text of a successful reply.
  void LoadDbInfo(const std::string& dbInfo);
  void LoadRatingInfo(const std::string& ratingInfo);

  int CurrentDayNumber() const { return currentDay; }
  void SetCurrentDayNumber(int day) { currentDay = day; }
  std::vector<DailyTaskInfo> GetTasksForToday() const { return GetTasksForSpecificDay(currentDay); }
  std::vector<DailyTaskInfo> GetTasksForSpecificDay(int dayNum) const;
  std::optional<DailyTaskInfo> GetTaskInfo(int taskNum, int dayNum) const;
  std::optional<DailyTaskInfo> GetTaskInfo(int taskNum) const { return GetTaskInfo(taskNum, currentDay); }
  std::optional<DailyTaskInfo> GetCurrentTaskInfo() const { return GetTaskInfo(currentTaskNumber); }

  bool IsLoadedLevelForDailyTask() const { return currentTaskNumber >= 0; }
  void ResetCurrentTaskNumber() { currentTaskNumber = -1; }
  // Pays for the task being played, unless it was done before.
  void GiveTaskReward();
  // A task won without a network waits in the profile; the next load of the quests sends it and pays for it.
  void KeepTaskResult(int levelId, int score);
  // Tells the server of a won task. Nobody waits for its answer.
  static void SendTaskResult(int levelId, int score);

  bool CheckDailyBonusAvailability();
  bool IsDailyBonusTaken();
  bool GiveDailyBonus();
  // The sprite and the count of the first boost of today's bonus; empty and 0 if there is none.
  std::string GetRewardBoostName();
  int GetRewardBoostAmount();

  std::vector<DailyTaskInfo> dayTaskList, weekTaskList;
  std::optional<DropInfoContainer> dropInfos;  // A reply without data keeps them.
  std::vector<RatingPlaceInfo> dayRatingList, weekRatingList;
  std::string userRatingDayPoints, userRatingWeekPoints;
  int currentTaskNumber = -1;  // Among today's tasks, the one being played.

private:
  DailyBonus() = default;

  void ParseTasks(const Json& data);
  void SyncData();
  DropInfo* TodaysDrop();
  const BoostDropItem* TodaysBoost();

  int currentDay = 0;
};
