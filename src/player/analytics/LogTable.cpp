/*
 * Turns game events into JSON rows for analytics and keeps them until they are delivered. The Add
 * methods build a row through Row, which fills in columns from the live UserData, puts the row
 * into the buffer jarr and hands it back to the caller. WriteToFile moves the buffer to the end of
 * a file, and CleanupFile takes delivered rows out of the file or the buffer. Buffer and file each
 * hold at most MAX_TABLES rows, and the oldest are dropped first. While logging is off, the Add
 * methods return an empty object and store nothing.
 */
#include "player/analytics/LogTable.h"

#include <fmt/chrono.h>

#include "app/catalogs/Controls.h"
#include "app/io/FileManager.h"
#include "app/native/DeviceInfo.h"
#include "app/settings/SharedPrefs.h"
#include "app/util/QVExtension.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Service.h"
#include "board/Match3.h"
#include "level/catalogs/BoostLibrary.h"
#include "level/catalogs/LevelLibrary.h"
#include "levelscene/LevelScene.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "player/UserData.h"
#include "shop/market/MarketLibrary.h"

namespace {

constexpr const char* kPaid = "server::user.paid";  // The server puts the value in.
// Rows have a column for each boost id from 1 to this, so raising it adds columns to the log_user
// table.
constexpr int kLoggedBoosts = 30;

// Off as well until the Controls catalog exists.
bool LoggingIsOn() { return Controls::instance && Controls::instance->logAvailable; }

int CurrentLevelId() { return UserData::instance().levelStatistics.currentLevel; }

// "12", or "quest_12" for a level that is not a usual one.
std::string RealLevel(int levelId) {
  // The number shown is the level's dotID, not the id passed in. Without the catalog, or for an id
  // it lacks, the column is an empty text.
  const LevelPtr level = LevelLibrary::instance ? LevelLibrary::instance->GetItem(levelId) : nullptr;
  if (!level) return "";
  return (level->isUsualType() ? "" : level->type + "_") + std::to_string(level->dotID);
}

// Collects the columns of a row in order. They are texts unless said otherwise.
class Row {
public:
  explicit Row(const char* table) { (*this)("table", table)("user_id", UserData::instance().platformMobileLogId); }

  // Takes whatever fmt can print. A bool would come out as "true", so use Flag for the "True" and
  // "False" of the other columns.
  template <class Value>
  Row& operator()(std::string_view column, const Value& value) {
    json.Set(column, fmt::to_string(value));
    return *this;
  }
  Row& Flag(std::string_view column, bool value) { return (*this)(column, value ? "True" : "False"); }
  // Stays a JSON number, where the call operator would make it a text.
  Row& Number(std::string_view column, int value) {
    json.Set(column, value);
    return *this;
  }

  Row& Level(int levelId) { return (*this)("level_id", levelId)("real_level", RealLevel(levelId)); }
  Row& Session() { return (*this)("sid", UserData::instance().session); }
  Row& Paid() { return (*this)("paid", kPaid); }
  Row& UserLevel() { return (*this)("user_level", CurrentLevelId()); }
  Row& Coins() { return (*this)("currency", UserData::instance().money.coins()); }
  Row& Creation() { return (*this)("creation", fmt::format("{:%Y-%m-%d %H:%M:%S}", LogTable::GetCreationDate())); }
  Row& DeviceId() { return (*this)("device_id", SharedPrefs::UniqueId()); }

  // The suffix tells the two sets apart: "self" gives match_3_self, "all" gives match_3_all.
  Row& Matches(const std::string& whose, const Match3& matches) {
    Number("match_3_" + whose, matches.match3).Number("match_line_" + whose, matches.matchLine);
    return Number("match_bomb_" + whose, matches.matchBomb).Number("match_color_" + whose, matches.matchColor);
  }

  // Two boosts priced 90 and three priced 50 give a boost_count of 5 and a boost_sum_price of 2 *
  // 90 + 3 * 50 = 330. A boost without a market offer is counted but adds no worth.
  Row& Boosts() {
    std::int64_t total = 0, worth = 0;
    for (int id = 1; id <= kLoggedBoosts; ++id) {
      const bool exists = BoostLibrary::instance && BoostLibrary::instance->GetItem(id);
      // An id the catalog lacks still gets its column, with 0, so the set of columns doesn't
      // depend on the catalog.
      const std::int64_t owned = exists ? UserData::instance().boosts.GetValue(id) : 0;
      (*this)(fmt::format("boost{}", id), owned);
      total += owned;
      if (owned == 0 || !MarketLibrary::instance) continue;
      if (const auto offer = MarketLibrary::instance->GetItemByBoost(id)) worth += owned * offer->price.count();
    }
    return (*this)("boost_count", total)("boost_sum_price", worth);
  }

  // Ends the chain. The buffer gets its own copy, so what the caller does with the returned row
  // doesn't change the stored one.
  Json Add() const {
    LogTable::AddToList(json);
    Log::Info("LOG: {}", json["table"].AsText());
    return json;
  }

private:
  Json json = Json::Object();
};

bool TryWrite(Json::Items rows) {
  // Keeps the newest rows: three over the limit means that the first three go. This relies on
  // callers passing them oldest first.
  if (Count(rows) > LogTable::MAX_TABLES) rows.erase(rows.begin(), rows.end() - LogTable::MAX_TABLES);
  try {
    Files::Write(LogTable::PATH(), Json::Array(std::move(rows)).Indented());
    return true;
  } catch (const Error&) {
    // A failed write is reported and not thrown, so that WriteToFile can keep its rows for another
    // try.
    return false;
  }
}

}  // namespace

Json LogTable::AddTransactionSpend(int levelId, int objectId) {
  if (!LoggingIsOn()) return Json::Object();
  Row row("log_transaction_spend");
  row.Level(levelId)("object_id", objectId);
  return row.Session().Paid().UserLevel().Creation().DeviceId().Add();
}

// The level time, the match counts and the seed columns are JSON numbers; the rest are texts.
Json LogTable::AddTransactionLevel(int levelId, bool useBoost, bool useTurns, int turns, const std::string& status,
                                   int starsCount, int earnedPoints, int levelTime, const Match3& matchSelf,
                                   const Match3& matchAll, bool needSendLevelSeed) {
  if (!LoggingIsOn()) return Json::Object();
  Row row("log_transaction_level");
  row.Level(levelId).Session().Coins().UserLevel()("life_count", UserData::instance().life.count);
  row.Flag("use_boost", useBoost).Flag("use_turns", useTurns);
  row("turns", turns)("status", status)("stars_count", starsCount)("earned_points", earnedPoints);
  row.Paid().Creation().DeviceId();
  row.Number("level_time", levelTime).Matches("self", matchSelf).Matches("all", matchAll);
  // These two columns exist only on request, and their values come from LevelScene, not from the
  // arguments.
  if (needSendLevelSeed)
    row.Number("seed_id", LevelScene::LevelSeed()).Number("currency_spent", LevelScene::LevelSpent());
  return row.Add();
}

Json LogTable::AddTransactionBuy(int levelId, const std::string& objectType, int objectId, int amount) {
  if (!LoggingIsOn()) return Json::Object();
  Row row("log_transaction_buy");
  row.Level(levelId)("object_type", objectType)("object_id", objectId)("amount", amount);
  return row.Session().Paid().UserLevel().Creation().DeviceId().Add();
}

Json LogTable::AddTransactionGifts(const std::string& objectType, int objectId, int amount) {
  if (!LoggingIsOn()) return Json::Object();
  Row row("log_transaction_gifts");
  // A gift isn't tied to a level by the caller, so the player's current level is logged.
  row.Level(CurrentLevelId()).Session().Paid()("type", objectType)("object_id", objectId)("amount", amount);
  return row.Creation().DeviceId().Add();
}

Json LogTable::AddTransactionVirality(int objectId, bool appUser, const std::string& fromPid, const std::string& toPid,
                                      const std::string& objectType) {
  if (!LoggingIsOn()) return Json::Object();
  const LevelPtr level = UserData::instance().CurrentUnlockedLevel();
  Row row("log_transaction_virality");
  // Logs the dot of the current unlocked level instead of real_level; it is an empty text when the
  // catalog lacks that level.
  row("level_id", CurrentLevelId())("dot_id", level ? std::to_string(level->dotID) : "").Session().Paid();
  row("object_type", objectType)("object_id", objectId).Flag("app_user", appUser)("from_pid", fromPid)("to_pid", toPid);
  return row.Creation().DeviceId().Add();
}

Json LogTable::AddUser() {
  if (!LoggingIsOn()) return Json::Object();
  const UserData& user = UserData::instance();
  const DeviceFacts device = Service<Device>().facts();
  Row row("log_user");
  row.Coins()("device_language", DeviceInfo::SystemLanguage()).Boosts().UserLevel().Paid().Session();
  row("register", "server::user.creation")("date", fmt::format("{:%Y-%m-%d}", GetCreationDate())).Creation();
  // The birth date is sent as it is stored; no age is worked out from it.
  row("platform_age", user.bdate)("platform_country", user.country)("platform_city", user.city);
  row("device_type", device.type)("device_name", device.name)("app_version", DeviceInfo::BundleVersion());
  return row.DeviceId().Add();
}

void LogTable::AddToList(Json row) {
  // One row goes for each that comes, so the buffer never grows past MAX_TABLES.
  if (Count(jarr) >= MAX_TABLES) jarr.erase(jarr.begin());
  jarr.push_back(std::move(row));
}

// The time now by the server's clock, used as the creation time of a row. With our clock at 1000
// and a deltaTime of 30 it is 1030. A deltaTime of 0 counts as not known, and the device's UTC
// clock is used.
std::tm LogTable::GetCreationDate() {
  const double offset = UserData::instance().deltaTime;
  return QVExtension::TimestampToDateTime(offset == 0 ? Service<Clock>().UtcSeconds()
                                                      : QVExtension::GetTimestamp() + offset);
}

std::filesystem::path LogTable::PATH() { return FileManager::GetPersistentDataPath() + "/LogTable.bin"; }

void LogTable::WriteToFile() {
  Json::Items rows = ReadFromFile();
  // The file's rows are older and must stay in front, since TryWrite cuts from the front.
  rows.insert(rows.end(), jarr.begin(), jarr.end());
  // The buffer is emptied only after a successful write; otherwise its rows wait for the next
  // call.
  if (TryWrite(std::move(rows))) jarr.clear();
}

Json::Items LogTable::ReadFromFile() {
  const auto text = Files::TryRead(PATH());
  if (!text) return {};
  const Json rows = Json::TryParse(*text);
  if (rows.IsArray()) return rows.items();
  // Replaces an unreadable file with an empty list, so the next read finds a valid one. A file
  // that is missing is left missing.
  TryWrite({});
  return {};
}

// Each delivered row removes one equal row at most: of two identical rows with one delivered, the
// other stays to be sent.
void LogTable::CleanupFile(const Json::Items& delivered) {
  Json::Items rows = ReadFromFile();
  for (const Json& row : delivered) {
    // A row is still in the buffer if the file could not be written.
    if (!RemoveFirst(rows, row)) RemoveFirst(jarr, row);
  }
  TryWrite(std::move(rows));
}
