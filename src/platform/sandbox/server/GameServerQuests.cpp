/*
 * Plans each account's daily quests, records their results and ranks the player among the made-up
 * friends. Quests first calls PlanToday, which clears out other weeks and adds today's levels if
 * there are none. ReportQuest updates those entries and QuestRatings sums them, but neither plans,
 * so a level can be reported only after Quests has chosen it. Days are whole days since the epoch,
 * and weekdays run from 1 to 7.
 */
#include "base/Lists.h"
#include "platform/sandbox/Friends.h"
#include "platform/sandbox/server/GameServer.h"

namespace {

constexpr int kQuestsPerDay = 3;
constexpr int kDotsAhead = 3;  // How far beyond the player's progress a quest may lie.
constexpr int kMostFriendPoints = 30'000;

// The default comparison goes through the fields in the order they are declared, and false sorts
// before true. So marked levels come first, then those within reach, then the lower order, with
// the level to break ties. Moving a field changes which quests are chosen.
struct Candidate {
  bool notMarked, outOfReach;
  int order, level;

  auto operator<=>(const Candidate&) const = default;
};

}  // namespace

// Takes levels that are marked as quests and lie within the player's reach, and others only for want of those.
void GameServer::PlanToday(Account& account) {
  std::erase_if(account.quests, [&](const auto& quest) { return !IsThisWeek(quest.day); });
  std::erase_if(account.dailyBonusDays, [&](int day) { return !IsThisWeek(day); });
  // A second request on the same day keeps the plan, and with it the wins and scores already
  // recorded.
  if (std::ranges::count(account.quests, today(), &ServerState::Quest::day) > 0) return;

  // With 12 results of type 0 the reach is 15.
  const int reach = static_cast<int>(std::ranges::count(account.results, 0, &ServerState::Result::type)) + kDotsAhead;
  std::vector<Candidate> candidates;
  for (const Json& level : catalog.Items("level")) {
    const int id = level["id"].AsInt(), dot = level["dotID"].IntOr(0);
    if (level["type"] != "usual" || dot >= catalog.Control("underConstructionTriggerLevel")) continue;
    // Within reach, the day and the level give a shuffled order that is the same for all accounts
    // that day. Beyond it the nearest dot wins: with a reach of 15, dot 17 comes before dot 20.
    const int order = dot > reach ? dot : Pick(std::to_string(today()), id, 1000);
    candidates.push_back(
        {.notMarked = !level["isQuest"].BoolOr(false), .outOfReach = dot > reach, .order = order, .level = id});
  }
  std::ranges::sort(candidates);
  for (int i = 0; i < std::min(kQuestsPerDay, Count(candidates)); ++i) {
    account.quests.push_back({.day = today(), .level = candidates[i].level});
  }
}

Json GameServer::Quests() {
  Account& account = AccountByPid();
  PlanToday(account);
  Json quests = Json::Array(), bonuses = Json::Array();
  for (const auto& quest : account.quests) {
    quests.Push(Json::Object(
        {{"id", quest.level}, {"count", quest.wins}, {"point", quest.score}, {"day", Weekday(quest.day)}}));
  }
  for (int weekday = 1; weekday <= kDaysPerWeek; ++weekday) {
    // Turns a weekday into a day number. On day 104, a Wednesday, weekday 1 is 104 - 3 + 1 = 102.
    const bool taken = Contains(account.dailyBonusDays, today() - Weekday(today()) + weekday);
    bonuses.Push(Json::Object({{"id", weekday}, {"drop_id", weekday}, {"taken", taken ? "yes" : "no"}}));
  }
  return Json::Object({{"day_index", Weekday(today())}, {"points", quests}, {"drop", bonuses}});
}

Json GameServer::ReportQuest() {
  Account& account = AccountByPid();
  for (const Json& result : List("data")) {
    // The same level may have been a quest earlier in the week.
    const auto latest = std::find_if(account.quests.rbegin(), account.quests.rend(),
                                     [&](const auto& quest) { return quest.level == result[0].AsInt(); });
    // The search runs from the newest entry backwards, and reaching the end means that no entry
    // has this level. The refusal also discards the results handled before it.
    if (latest == account.quests.rend()) throw Refusal("Level {} is not a quest", result[0].AsText());
    ++latest->wins;
    latest->score = std::max(latest->score, result[1].AsInt());
  }
  for (const Json& bonus : List("drop")) {
    if (bonus[1].AsInt() == 1) account.dailyBonusDays.push_back(today() - Weekday(today()) + bonus[0].AsInt());
  }
  return Acknowledge();
}

Json GameServer::QuestRatings() {
  const Account& player = AccountByPid();
  Json ratings = Json::Object(), own = Json::Object();
  // Fills in one period, from its first day to today, both for the player and for the friends.
  const auto rate = [&](const char* period, const char* column, int firstDay) {
    int points = 0;
    for (const auto& quest : player.quests) points += quest.day >= firstDay ? quest.score : 0;
    own.Set(period, std::to_string(points));

    Json::Items places;
    // A device account, or one without points, gets no place in the ranking, but its total still
    // appears under "self".
    if (points > 0 && !player.isLocal()) places.push_back(DescribePerson(player).Set(column, std::to_string(points)));
    for (const SandboxFriend& person : kSandboxFriends) {
      if (!person.plays()) continue;
      int theirs = 0;
      // A friend earns 0 to 29,990 points a day. The week adds up the same daily numbers, so it is
      // never less than today's.
      for (int day = firstDay; day <= today(); ++day) theirs += Pick(person.id, day, kMostFriendPoints / 10) * 10;
      places.push_back(DescribePerson(AccountOf(person)).Set(column, std::to_string(theirs)));
    }
    // The points are stored as text and compared as numbers; as text, "900" would rank above
    // "1000".
    std::ranges::sort(places, std::greater(), [&](const Json& place) { return place[column].AsInt(); });
    ratings.Set(period, Json::Array(places));
  };
  rate("day", "mobile_quest_points_daily", today());
  rate("week", "mobile_quest_points_weekly", today() - Weekday(today()) + 1);
  ratings.Set("self", own);
  return ratings;
}
