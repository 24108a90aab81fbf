// What the profile takes from the game server, and what it gives to a sync.

#include "base/Log.h"
#include "player/UserData.h"
#include "player/profile/SaveValues.h"
#include "player/profile/UserDataManager.h"

using namespace SaveValues;

namespace {

// Coins, paid in Merge to an account that isn't local when the reply says it has just registered.
// They come on top of the reply's own "add_currency".
constexpr int kNewAccountBonus = 250;

// Reads the live profile, not a stored account. A waiting win on level 12 with best score 3400 and
// type t becomes [12, 3400, t], the same shape that GetAllLevelStatisticsFromJson builds.
Json PendingResults() {
  Json triples = Json::Array();
  for (const auto& result : UserData::instance().levelStatistics.levelsForSynchronize) {
    triples.Push(Json::Array({result->level, result->bestScore, result->type}));
  }
  return triples;
}

}  // namespace

// Clearing the flag makes the next Merge count as complete, and lets a Load without a source pay
// the coins of this new object.
void UserData::DataForLoad(const Json& source) {
  dataForLoad = source;
  userObjectMerged = false;
}

void UserData::Load(const Json& source) {
  if (IsGiven(source)) {
    Merge(source);
  } else if (!IsGiven(dataForLoad)) {
    LoadFromSave(false);
  } else if (!userObjectMerged) {
    // A second call without a source gets past this point and does nothing, or "add_currency"
    // would be paid twice.
    Merge(dataForLoad);
  }
}

void UserData::Merge(const Json& source) {
  // The user object speaks for all that it lacks, too. What follows it changes only what it holds.
  const bool complete = !std::exchange(userObjectMerged, true);
  // In a complete merge a missing "paid_sum" sets paidSum to 0; in a later one it leaves paidSum
  // as it was.
  const auto speaksOf = [&](const char* member) { return complete || source.Path(member).exists(); };
  const auto takeText = [&](const char* member, std::string& field) {
    if (speaksOf(member)) field = source.Path(member).TextOr("");
  };

  // The server owns the coins that it grants: whatever a reply grants is paid.
  Grant(IntOr(source.Path("add_currency"), 0));
  takeText("platform_mobile_log_id", platformMobileLogId);
  if (speaksOf("just_registered")) {
    justRegister = BoolOr(source.Path("just_registered"), false);
    if (justRegister && !UserDataManager::IsLocal()) Grant(kNewAccountBonus);
  }
  if (speaksOf("session_count")) session = IntOr(source.Path("session_count"), 0);
  if (speaksOf("paid_sum")) paidSum = IntOr(source.Path("paid_sum"), 0);
  Log::Info("!paidSum = {}", paidSum);
  if (paidSum > 0) Log::Info("YOU'RE A PAYER!");

  const Json& statistics = source.Path("statistics");
  // A reply without statistics ends here, so uid, name, socialID and the settings below keep their
  // values.
  if (!statistics.exists()) return;
  if (!UserDataManager::IsLocal()) {
    // Old results go only when the reply brings a list to replace them. This must come before
    // LoadStatistics, as it would wipe what that has just read.
    if (statistics.Path("level").IsArray()) Clean();
    LoadStatistics(statistics);
  }

  takeText("uid", uid);
  takeText("social_uid", socialUID);
  // Without it a social player's cloud copy would get the local player's name.
  if (const std::string id = source.Path("platform_id").TextOr(""); !id.empty()) socialID = id;
  Log::Info("UID: {}", uid);
  Log::Info("PMLID: {}", platformMobileLogId);
  takeText("name", name);

  if (const Json& prompt = source.Path("settings/prompt_referal_level"); prompt.exists()) {
    bulbulyatorActive = prompt.AsText() == "0";
  }
  lifeAcceptCount = IntOr(source.Path("settings/day_counters/life_accept_count"), lifeAcceptCount);
}

void UserData::Grant(int coins) {
  // Leaving before NoteGrant keeps an empty profile from counting as one that holds a grant, which
  // Save would then be free to write.
  if (coins == 0) return;
  NoteGrant();
  money.AddCount(CurrencyLibrary::kCoinName, coins);
}

void UserData::LoadStatistics(const Json& source) {
  levelStatistics.Load(source.Path("level"));
  // Chests and the task pool are replaced as a whole, and only by an array; otherwise the present
  // ones stay.
  if (const Json& opened = source.Path("chest"); opened.IsArray()) chests = ReadInts(opened);
  if (const Json& pool = source.Path("completedTaskLevels"); pool.IsArray()) completedTaskLevels = ReadInts(pool);
}

void UserData::Clean() {
  levelStatistics = {};
  SetViralityCount(0);
}

Json UserData::ReadAccount(const std::string& platform, const std::string& id) {
  Json save = ReadStored(UserDataManager::KeyOf(platform, id));
  if (!save.exists()) Log::Info("User file \"{}\" not found!", GetUserFilePath(platform, id));
  return save;
}

int UserData::GetMoneyToAuthorizeFromJson(const std::string& platform, const std::string& id) {
  // Held by value, since the save it is taken from is a temporary that ends with this statement.
  // The first entry of the purse is the one sent, whatever its key; an empty or absent purse gives
  // 0.
  const Json purse = ReadAccount(platform, id).Path("money");
  return purse.size() == 0 ? 0 : purse.members().front().second.AsInt();
}

std::string UserData::ChestToJson(const std::string& platform, const std::string& id) const {
  return Json::ArrayOf(SplitInts(ReadAccount(platform, id).Path("statistics/chest"))).Compact();
}

std::string UserData::GetLevelStatisticToAuthorizeFromJson(const std::string& platform, const std::string& id) {
  // The waiting wins are those of the live profile whatever account is asked for; platform and id
  // matter only for the stored results.
  const Json pending = PendingResults();
  return pending.size() > 0 ? pending.Compact() : GetAllLevelStatisticsFromJson(platform, id);
}

std::string UserData::GetAllLevelStatisticsFromJson(const std::string& platform, const std::string& id) {
  Json triples = Json::Array();
  // An account without a save or without results gives an empty array, not an error.
  if (const Json results = ReadAccount(platform, id).Path("statistics/level"); results.size() > 0) {
    for (const auto& [level, result] : results.members()) {
      triples.Push(Json::Array({result["level"], result["bestScore"], result["type"]}));
    }
  }
  return triples.Compact();
}
