#pragma once

#include <string>

#include "player/server/Request.h"

// One builder for each module of the game server. A "pid" is a social id and a "uid" the server's own id of the
// player; lists of ids are joined by commas.
namespace QVSAPI {

// The daily quests and their ratings.
class RequestDailyBonus : public Request {
public:
  static constexpr char method[] = "mobile_daily_bonus";
  static constexpr char ACTION_GET[] = "get", ACTION_SET[] = "set", ACTION_TOP[] = "top";

  static void GetDailyBonusInfo(const std::string& pid, Callback callback);
  static void SendTaskData(const std::string& pid, const std::string& taskData, Callback callback);
  static void SendDropStatus(const std::string& pid, const std::string& dropStatus, Callback callback);
  static void GetRatingInfo(const std::string& pid, Callback callback);

  static Query GetDailyBonusQuery(const std::string& pid);
  static Query GetTaskDataQuery(const std::string& pid, const std::string& taskData);
  static Query GetDropStatusQuery(const std::string& pid, const std::string& dropStatus);
  static Query GetRatingQuery(const std::string& pid);
};

// The friends who play, and their scores.
class RequestFriends : public Request {
public:
  static constexpr char method[] = "mobile_contacts";

  // Answers ERROR when offline, since the start and the sign-in wait for it.
  static void Get(Callback callback);
  static void GetTop(const std::string& level, Callback callback);
  // The friend whom this score has just beaten.
  static void GetOutrun(int level, int score, Callback callback);

  static Query GetGetQuery(const std::string& uid);
  static Query GetTopQuery(const std::string& uid, const std::string& level);
  static Query GetOutrunQuery(const std::string& uid, int level, int score);
};

class RequestMarket : public Request {
public:
  static constexpr char method[] = "mobile_market";
  static constexpr char ACTION_DAILY_BONUS[] = "daily_bonus", ACTION_WEEKLY_BONUS[] = "weekly_bonus";

  static void DailyBonus(Callback callback);
  static void WeeklyBonus(Callback callback);

  static Query GetDailyBonusQuery(const std::string& userID);
  static Query GetWeeklyBonusQuery(const std::string& userID);
};

class RequestSettings : public Request {
public:
  static constexpr char method[] = "mobile_settings";

  static void CheckVersion(Callback callback);

  static Query GetVersion();
};

// Which friends a filter request is about.
struct FilterType {
  static constexpr int NOT_APP_FRIEND = 1, APP_FRIEND = 2, DAILY_BONUS = 3, NOT_PLAYING = 4;
};

// The mailbox: gifts and requests between friends.
class RequestVirality : public Request {
public:
  static constexpr char method[] = "mobile_virality";
  static constexpr char ACTION_GET[] = "get", ACTION_ACCEPT[] = "accept", ACTION_CANCEL[] = "cancel",
                        ACTION_ASK_LIFE[] = "ask_life", ACTION_GIVE_LIFE[] = "give_life",
                        ACTION_SET_FILTER[] = "set_filter", ACTION_GET_FILTER[] = "get_filter",
                        ACTION_ASK_KEYS[] = "ask_unlock";

  static void AskLife(const std::string& pids, Callback callback);
  static void GiveLife(const std::string& pids, Callback callback);
  static void AskKeys(const std::string& pids, int zoneID, Callback callback);
  static void Get(Callback callback);
  static void Accept(const std::string& ids, Callback callback);
  static void Cancel(const std::string& ids, Callback callback);
  static void SetFilter(int type, const std::string& ids, Callback callback);
  static void GetFilter(int type, int count, Callback callback);

  static std::string GetUid();
  static std::string GetId();

  static Query GetAskLifeQuery(const std::string& userID, const std::string& pids);
  static Query GetGiveLifeQuery(const std::string& userId, const std::string& pids);
  static Query GetAskKeysQuery(const std::string& userID, const std::string& pids, int zoneID);
  static Query GetQuery(const std::string& uid);
  static Query PostQuery(const std::string& uid, const std::string& action, const std::string& ids);
  static Query SetFilterQuery(const std::string& uid, const std::string& action, int type, const std::string& ids);
  static Query GetFilterQuery(const std::string& uid, const std::string& action, int type, const std::string& ids,
                              int count);
};

// Reports an offer-wall payout, as a plain unsigned form.
class RequestTPLog : public Request {
public:
  // Nothing waits for the answer, so the callback is never called.
  static void PostLog(const Callback& callback);
};

}  // namespace QVSAPI
