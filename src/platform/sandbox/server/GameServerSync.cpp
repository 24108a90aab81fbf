#include "base/Lists.h"
#include "base/Text.h"
#include "platform/sandbox/server/GameServer.h"

namespace {

constexpr int kStartingCoins = 160;  // What the game gives a new account by itself.
constexpr int kAdvertMediator = 3, kAdvertCoins = 10;
constexpr int kEventDays = 7;

}  // namespace

Json GameServer::Sync() {
  Account& account = AccountByPid();
  if (account.uid.empty()) Register(account);
  TakeProgress(account);
  if (account.welcomePending) {
    // An account registered before the server noted what its sync carried takes this sync's.
    if (account.carriedCoins < 0) account.carriedCoins = Number("currency");
    if (Number("currency") != account.carriedCoins) Welcomed(account);
  }

  const bool merged = form.Get("no_response") == "0";
  if (merged) ++account.sessions;
  Json user = merged ? DescribeUser(account) : Json::Object();
  user.Set("device_id", DeviceId());

  const std::string library =
      fmt::format("https://cdn1.{}/catalog/{}", Sandbox::kDomain, catalog.FileName(RunningEvents()));
  const Json advert = Json::Object({{"mediator", Json::Object({{"id", kAdvertMediator}, {"weight", 1}})},
                                    {"drops", Json::Object({{"currency", kAdvertCoins}})}});
  return Json::Object({{"user", user}, {"lib_url", library}, {"try_lib_url", library}, {"ads", Json::Array({advert})}});
}

void GameServer::Register(Account& account) {
  account.uid = std::to_string(++state.lastUid);
  if (account.isLocal()) return;
  account.welcomePending = true;
  account.carriedCoins = Number("currency");
  account.coinsOwed = std::max(account.carriedCoins, kStartingCoins) - kStartingCoins;
  SendWelcomeMail(account);
}

void GameServer::Welcomed(Account& account) {
  account.welcomePending = false;
  account.coinsOwed = 0;
}

// The reply replaces the device's results and chests, so nothing that was ever uploaded is forgotten.
void GameServer::TakeProgress(Account& account) {
  const auto integer = [](const Json& value, const char* field) {
    const auto number = Text::Parse<int>(value.IsArray() || value.IsObject() ? "" : value.AsText());
    if (!number) throw Refusal("\"{}\" holds a value that is not a number", field);
    return *number;
  };
  for (const Json& triple : List("level_statistics")) {
    if (!triple.IsArray() || triple.size() != 3)
      throw Refusal("\"level_statistics\" holds a result that is not a triple");
    const ServerState::Result result{integer(triple[0], "level_statistics"), integer(triple[1], "level_statistics"),
                                     integer(triple[2], "level_statistics")};
    const auto known = std::ranges::find(account.results, result.level, &ServerState::Result::level);
    if (known == account.results.end()) {
      account.results.push_back(result);
    } else {
      known->score = std::max(known->score, result.score);
    }
  }
  for (const Json& item : List("chest")) {
    const int chest = integer(item, "chest");
    if (!Contains(account.chests, chest)) account.chests.push_back(chest);
  }
  if (form.Get("prompt_referal_level") == "1") account.bonusScreenDone = true;
  // At the start the game syncs before it has read its save, and knows no name yet.
  if (form.Get("first_name").empty()) return;
  account.firstName = form.Get("first_name");
  account.lastName = form.Get("last_name");
  account.avatar = Json::Array(List("avatar_info")).Path("0/link").TextOr("");
}

Json GameServer::DescribeUser(const Account& account) const {
  Json results = Json::Array();
  for (const auto& result : account.results) results.Push(Json::Array({result.level, result.score, result.type}));

  const int livesToday = account.livesAcceptedOn == today() ? account.livesAccepted : 0;
  Json settings = Json::Object({{"day_counters", Json::Object({{"life_accept_count", livesToday}})}});
  // A "0" would offer the bonus again to a player who has taken it offline.
  if (account.bonusScreenDone) settings.Set("prompt_referal_level", "1");

  Json user = Json::Object({
      {"uid", account.uid},
      {"social_uid", account.uid},
      {"platform_id", account.isLocal() ? "0" : account.pid},
      {"name", account.firstName.empty() ? "Quorvel" : account.firstName},
      {"platform_mobile_log_id", "9" + account.uid},
      {"session_count", account.sessions},
      {"paid_sum", 0},
      // Only a social account is registered; a device account has nothing to sign up for.
      {"just_registered", account.welcomePending},
      {"settings", settings},
      {"statistics",
       Json::Object({{"level", results}, {"chest", ToJson(account.chests)}, {"completedTaskLevels", Json::Array()}})},
  });
  if (account.welcomePending && account.coinsOwed != 0) user.Set("add_currency", std::to_string(account.coinsOwed));
  return user;
}

// The events begin on the day that the server is first asked, and again once they are over.
ServedCatalog::EventDates GameServer::RunningEvents() {
  if (today() < state.eventsBeganOn || today() >= state.eventsBeganOn + kEventDays) state.eventsBeganOn = today();
  const std::int64_t start = std::int64_t{state.eventsBeganOn} * kSecondsPerDay;
  return {start, start + kEventDays * kSecondsPerDay - 1};
}

Json GameServer::AppVersion() { return Json::Object({{"app_version", version}}); }
