#pragma once

#include "platform/sandbox/Sandbox.h"
#include "platform/sandbox/server/ServedCatalog.h"
#include "platform/sandbox/server/ServerState.h"

struct SandboxFriend;

// The game server of the sandbox, for all three networks at once. It checks signatures, keeps each account's progress,
// and plays the made-up friends. One object answers one request, on the state as that request found it.
class GameServer {
public:
  // Adds the server's addresses to the sandbox: /game.php, the catalog's download, the avatars and a few pages.
  static void Serve(Sandbox& sandbox);

private:
  using Account = ServerState::Account;

  // Becomes the reply's "error".
  class Refusal : public Error {
    using Error::Error;
  };

  static constexpr int kSecondsPerDay = 24 * 60 * 60, kDaysPerWeek = 7;

  // A request as the server receives it: taken on the game's side when it is sent, since the server works on a
  // machine of its own.
  struct Sent {
    Form form;
    std::int64_t now = 0;
    Json signingKeys, version;

    // The clock's time, and the keys and the version that the game is set with.
    static Sent Now(Form form = {});
  };

  GameServer(ServedCatalog& served, ServerState stored, Sent request);

  // The reply's "response".
  Json Answer();
  // The key that the request was signed with tells its network.
  void CheckSignature();
  std::string DeviceId() const;
  Account& AccountByPid();
  Account& AccountByUid();
  int Number(const char* field) const;
  // A field that holds a JSON array; empty when it is absent.
  Json::Items List(const char* field) const;

  int today() const { return static_cast<int>(now / kSecondsPerDay); }
  // Monday is 1. Day 0 was a Thursday.
  static int Weekday(int day) { return (day + 3) % kDaysPerWeek + 1; }
  bool IsThisWeek(int day) const { return day - Weekday(day) == today() - Weekday(today()); }
  // The same made-up number, below `limit`, for the same things.
  static int Pick(const std::string& who, int what, int limit);

  // Each of the requests answers the reply's "data".

  // GameServerSync.cpp
  Json Sync();
  void Register(Account& account);
  void Welcomed(Account& account);
  void TakeProgress(Account& account);
  Json DescribeUser(const Account& account) const;
  ServedCatalog::EventDates RunningEvents();
  Json AppVersion();

  // GameServerFriends.cpp
  Json Contacts();
  // The friends who have passed the level, best first.
  Json::Items FriendsScores();
  Json LevelTop();
  Json PreviousScore();
  Json Filter();
  static Json DescribePerson(const Account& person);
  static Account AccountOf(const SandboxFriend& person);

  // GameServerMail.cpp
  void SendWelcomeMail(Account& account);
  void Deliver(Account& account, int templateId, const std::string& sender);
  Json Mailbox();
  Json AcceptOrCancel();
  Json AskOrGiveLife();
  Json WeeklyBonus();

  // GameServerQuests.cpp
  Json Quests();
  Json ReportQuest();
  Json QuestRatings();
  void PlanToday(Account& account);

  Json Acknowledge() { return Json::Array(); }

  ServedCatalog& catalog;
  ServerState state;
  const Form form;
  const std::int64_t now;
  const Json signingKeys, version;
  std::string network;
};
