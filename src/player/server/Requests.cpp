/*
 * Turns calls on the game server's modules into signed queries and sends them. Most senders pass a
 * lambda that builds the query instead of a finished query, so ids read inside the lambda are
 * those of the moment it runs, while GetSocialType() is read at the call itself. The builders take
 * the player's id as an argument and leave UserData alone; the senders fetch it through the small
 * helpers below, unless their caller supplies it. The offer report at the end takes its own way,
 * as a form handed straight to the Http service.
 */
#include "player/server/Requests.h"

#include "app/Main.h"
#include "app/diagnostics/DebugLogger.h"
#include "app/native/DeviceInfo.h"
#include "app/settings/SharedPrefs.h"
#include "base/Service.h"
#include "base/Text.h"
#include "player/UserData.h"
#include "player/analytics/QVEvents.h"
#include "player/server/Server.h"
#include "social/friends/FriendData.h"
#include "social/friends/FriendsManager.h"

namespace QVSAPI {

namespace {

// The message templates that the server makes its rows from.
constexpr const char *kAskLifeTemplate = "1", *kGiveLifeTemplate = "20";

void TraceQuest(const std::string& step) { DebugLogger::StepTracking(DebugLogger::DailyQuestZone, step); }

// Returns a reference into the live UserData, not a copy. A lambda that calls this when it runs
// therefore sees a sign-in that happened after the request was made.
const std::string& Pid() { return UserData::instance().socialID; }

const std::string& Uid() { return UserData::instance().uid; }

// Friends "a", "b" and "c" become "a,b,c". Every entry of friendsList must point to a friend,
// since each is dereferenced without a test.
std::string AllFriendIds() {
  std::vector<std::string> ids;
  for (const auto& person : FriendsManager::friendsList) ids.push_back(person->SocialId());
  return Text::Join(ids, ",");
}

}  // namespace

void RequestDailyBonus::GetDailyBonusInfo(const std::string& pid, Callback callback) {
  TraceQuest(fmt::format("GetDailyBonusInfo pid {}", pid));
  // `[=]` copies the string behind the `pid` reference, so the lambda stays valid after the
  // caller's own string is gone. The other senders that take strings rely on the same copy;
  // capturing by reference would leave them dangling if the lambda ran later.
  SendWithDeviceId(GetSocialType(), [=] { return GetDailyBonusQuery(pid); }, std::move(callback));
}

void RequestDailyBonus::SendTaskData(const std::string& pid, const std::string& taskData, Callback callback) {
  TraceQuest(fmt::format("SendTaskData pid {}", pid));
  SendWithDeviceId(GetSocialType(), [=] { return GetTaskDataQuery(pid, taskData); }, std::move(callback));
}

void RequestDailyBonus::SendDropStatus(const std::string& pid, const std::string& dropStatus, Callback callback) {
  TraceQuest(fmt::format("SendDropStatus pid {} drop {}", pid, dropStatus));
  SendWithDeviceId(GetSocialType(), [=] { return GetDropStatusQuery(pid, dropStatus); }, std::move(callback));
}

void RequestDailyBonus::GetRatingInfo(const std::string& pid, Callback callback) {
  TraceQuest(fmt::format("GetRatingInfo pid {}", pid));
  TraceQuest("GetRatingInfo");
  // The query is built right here and passed finished, unlike in the three senders above, which
  // pass a builder.
  Send(GetSocialType(), GetRatingQuery(pid), std::move(callback));
}

Query RequestDailyBonus::GetDailyBonusQuery(const std::string& pid) {
  return Signed(method, ACTION_GET, {{"pid", pid}});
}

Query RequestDailyBonus::GetTaskDataQuery(const std::string& pid, const std::string& taskData) {
  // Task data and drop status go out under the same ACTION_SET. What tells them apart is the field
  // beside the pid: "data" here, "drop" in GetDropStatusQuery.
  return Signed(method, ACTION_SET, {{"pid", pid}, {"data", taskData}});
}

Query RequestDailyBonus::GetDropStatusQuery(const std::string& pid, const std::string& dropStatus) {
  return Signed(method, ACTION_SET, {{"pid", pid}, {"drop", dropStatus}});
}

Query RequestDailyBonus::GetRatingQuery(const std::string& pid) { return Signed(method, ACTION_TOP, {{"pid", pid}}); }

void RequestFriends::Get(Callback callback) {
  // The network is fixed when Get is called, but Pid() is read inside the callback, once the
  // device id step is over. Keep it there, so that the query names the player of that moment.
  SharedPrefs::GenerateUniqueId("", [backend = GetSocialType(), callback = std::move(callback)] {
    // Server::SendRequest drops a query silently when offline, and the callers of this one wait
    // for an answer, so it goes through SendOrFail.
    SendOrFail(backend, GetGetQuery(Pid()), callback);
  });
}

void RequestFriends::GetTop(const std::string& level, Callback callback) {
  // `level` is copied into the lambda, while the social id is looked up only when the lambda runs.
  SendWithDeviceId(GetSocialType(), [=] { return GetTopQuery(Pid(), level); }, std::move(callback));
}

void RequestFriends::GetOutrun(int level, int score, Callback callback) {
  SendWithDeviceId(GetSocialType(), [=] { return GetOutrunQuery(Pid(), level, score); }, std::move(callback));
}

// The argument goes out as "pid", so pass a social id here, as the senders above do with Pid(),
// and not the server's own uid.
Query RequestFriends::GetGetQuery(const std::string& uid) { return Signed(method, "get", {{"pid", uid}}); }

Query RequestFriends::GetTopQuery(const std::string& uid, const std::string& level) {
  return Signed(method, "top", {{"pid", uid}, {"level", level}});
}

Query RequestFriends::GetOutrunQuery(const std::string& uid, int level, int score) {
  // The score travels as "point", and both numbers as decimal text: level 12 with a score of 3400
  // gives level "12" and point "3400".
  return Signed(method, "previous_score",
                {{"pid", uid}, {"level", std::to_string(level)}, {"point", std::to_string(score)}});
}

void RequestMarket::DailyBonus(Callback callback) {
  // Market requests name SocialType::FB outright, so the player's current network does not matter
  // to them. They also identify the player by uid, where the friends requests use the social id.
  SendWithDeviceId(SocialType::FB, [] { return GetDailyBonusQuery(Uid()); }, std::move(callback));
}

void RequestMarket::WeeklyBonus(Callback callback) {
  SendWithDeviceId(SocialType::FB, [] { return GetWeeklyBonusQuery(Uid()); }, std::move(callback));
}

Query RequestMarket::GetDailyBonusQuery(const std::string& userID) {
  return Signed(method, ACTION_DAILY_BONUS, {{"uid", userID}});
}

Query RequestMarket::GetWeeklyBonusQuery(const std::string& userID) {
  return Signed(method, ACTION_WEEKLY_BONUS, {{"uid", userID}});
}

// Needs no player: the only field given is the platform, so the query can be built at once and
// sent before anyone has signed in.
void RequestSettings::CheckVersion(Callback callback) { Send(SocialType::FB, GetVersion(), std::move(callback)); }

Query RequestSettings::GetVersion() {
  return Signed(method, "get_app_version", {{"platform", DeviceInfo::Platform()}});
}

void RequestVirality::AskLife(const std::string& pids, Callback callback) {
  // GetUid() stands inside the lambda on purpose. Moved out, it would fix the uid at the time of
  // the call.
  SendWithDeviceId(GetSocialType(), [=] { return GetAskLifeQuery(GetUid(), pids); }, std::move(callback));
}

void RequestVirality::GiveLife(const std::string& pids, Callback callback) {
  SendWithDeviceId(GetSocialType(), [=] { return GetGiveLifeQuery(GetUid(), pids); }, std::move(callback));
}

void RequestVirality::AskKeys(const std::string& pids, int zoneID, Callback callback) {
  // The zone is captured as a number and becomes text only in GetAskKeysQuery, so zone 7 is sent
  // as "7".
  SendWithDeviceId(GetSocialType(), [=] { return GetAskKeysQuery(GetUid(), pids, zoneID); }, std::move(callback));
}

void RequestVirality::Get(Callback callback) {
  SendWithDeviceId(GetSocialType(), [] { return GetQuery(GetUid()); }, std::move(callback));
}

void RequestVirality::Accept(const std::string& ids, Callback callback) {
  // Accept and Cancel share PostQuery and differ only in the action. `ids` names mailbox entries
  // here, not friends, and goes out as "ids" instead of "pids".
  SendWithDeviceId(GetSocialType(), [=] { return PostQuery(GetUid(), ACTION_ACCEPT, ids); }, std::move(callback));
}

void RequestVirality::Cancel(const std::string& ids, Callback callback) {
  SendWithDeviceId(GetSocialType(), [=] { return PostQuery(GetUid(), ACTION_CANCEL, ids); }, std::move(callback));
}

void RequestVirality::SetFilter(int type, const std::string& ids, Callback callback) {
  SendWithDeviceId(
      GetSocialType(), [=] { return SetFilterQuery(GetUid(), ACTION_SET_FILTER, type, ids); }, std::move(callback));
}

void RequestVirality::GetFilter(int type, int count, Callback callback) {
  // The friend list is joined inside the lambda, so the query carries the friends known when it is
  // built. With no friends loaded the list is empty, and the request is still sent.
  SendWithDeviceId(
      GetSocialType(), [=] { return GetFilterQuery(GetUid(), ACTION_GET_FILTER, type, AllFriendIds(), count); },
      std::move(callback));
}

std::string RequestVirality::GetUid() { return Uid(); }

std::string RequestVirality::GetId() { return Pid(); }

Query RequestVirality::GetAskLifeQuery(const std::string& userID, const std::string& pids) {
  // Asking for and giving a life differ in both the action and the template: "1" here, "20" in
  // GetGiveLifeQuery. Change the two together.
  return Signed(method, ACTION_ASK_LIFE, {{"virality_id", kAskLifeTemplate}, {"uid", userID}, {"pids", pids}});
}

Query RequestVirality::GetGiveLifeQuery(const std::string& userId, const std::string& pids) {
  return Signed(method, ACTION_GIVE_LIFE, {{"virality_id", kGiveLifeTemplate}, {"uid", userId}, {"pids", pids}});
}

Query RequestVirality::GetAskKeysQuery(const std::string& userID, const std::string& pids, int zoneID) {
  // Sends no "virality_id", unlike the life requests; the zone to unlock is named instead.
  return Signed(method, ACTION_ASK_KEYS, {{"uid", userID}, {"pids", pids}, {"zone_id", std::to_string(zoneID)}});
}

Query RequestVirality::GetQuery(const std::string& uid) { return Signed(method, ACTION_GET, {{"uid", uid}}); }

Query RequestVirality::PostQuery(const std::string& uid, const std::string& action, const std::string& ids) {
  return Signed(method, action, {{"uid", uid}, {"ids", ids}});
}

Query RequestVirality::SetFilterQuery(const std::string& uid, const std::string& action, int type,
                                      const std::string& ids) {
  // `type` is one of the FilterType numbers. "success" is fixed at "yes", so this builder cannot
  // report a failed outcome.
  return Signed(method, action, {{"uid", uid}, {"id_filter", std::to_string(type)}, {"success", "yes"}, {"pids", ids}});
}

Query RequestVirality::GetFilterQuery(const std::string& uid, const std::string& action, int type,
                                      const std::string& ids, int count) {
  // Type 2 and count 10 with friends "a" and "b" give offline_pids "a,b", id_filter "2" and count
  // "10".
  return Signed(
      method, action,
      {{"uid", uid}, {"offline_pids", ids}, {"id_filter", std::to_string(type)}, {"count", std::to_string(count)}});
}

// Reads the amount and the transaction id from Main at the moment of the call, so both must be set
// there beforehand. The "uid" field carries platformMobileLogId, not the uid that the other
// requests use.
void RequestTPLog::PostLog(const Callback&) {
  const Form form{{{"uid", UserData::instance().platformMobileLogId},
                   {"amount", std::to_string(Main::instance->TPbalance)},
                   {"transaction_id", Main::instance->TPtransactionID},
                   {"platform", DeviceInfo::Platform()}}};
  // The server takes this one report over plain HTTP.
  const std::string origin =
      Text::Replace(Server::GetOrigin(SocialType::FB, QVEvents::MakeTryRequests()), "https://", "http://");
  // Built on the bare origin, because the script differs from Server::kPath. The request bypasses
  // Server::SendRequest, so it gets no number in the log and no timeout from there.
  Service<Http>().Send({.url = origin + "/mobile_billing_offer.php", .form = form});
}

}  // namespace QVSAPI
