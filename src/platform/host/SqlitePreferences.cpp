/*
 * Keeps all preferences in memory and uses the database only to load and to save. The constructor
 * reads the whole table; Set and Delete alter the map and note the key as changed; Flush writes
 * the noted keys in one transaction. Until a Flush succeeds, changes exist only in memory.
 */
#include "platform/host/SqlitePreferences.h"

#include <sqlite3.h>

#include "base/Error.h"
#include "base/Files.h"
#include "base/Log.h"

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr int kBusyMilliseconds = 2000;

// Holds null if the SQL cannot be prepared, so callers test it and then ask the database for the
// error code.
Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, sqlite3_finalize};
}

// The byte count keeps text with zero bytes in it whole. A NULL column reads as an empty string.
std::string Column(const Statement& row, int index) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), index));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), index)) : "";
}

// SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until the statement has
// run.
void BindText(const Statement& statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

SqlitePreferences::SqlitePreferences(std::filesystem::path databaseFile)
    : file(std::move(databaseFile)), database(nullptr, sqlite3_close) {
  int result = Load();
  // Only a file that is itself at fault is given up; a locked or unreadable one may be sound.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    // The connection is closed before its file is set aside. That happens in the argument of the
    // log call, so the call cannot be dropped; the second Load then starts a new file.
    database.reset();
    Log::Warning("{} is damaged; it was kept as {}", file.string(), Files::SetAside(file).string());
    result = Load();
  }
  if (result != SQLITE_OK) throw Error("Cannot open {}: {}", file.string(), sqlite3_errstr(result));
}

SqlitePreferences::~SqlitePreferences() { Flush(); }

int SqlitePreferences::Execute(const char* statements) {
  return sqlite3_exec(database.get(), statements, nullptr, nullptr, nullptr);
}

int SqlitePreferences::Load() {
  values.clear();
  sqlite3* opened = nullptr;
  int result = sqlite3_open(file.c_str(), &opened);
  // SQLite usually hands over a connection even when opening fails, so it is owned before the
  // result is looked at.
  database.reset(opened);
  if (result != SQLITE_OK) return result;
  // SQLite may quietly open a write-protected file for reading only. Asking here reports it at the
  // start, not at the first save.
  if (sqlite3_db_readonly(opened, "main") == 1) return SQLITE_READONLY;
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
  result = Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)");
  if (result != SQLITE_OK) return result;
  const Statement rows = Prepare(opened, "SELECT key, value FROM prefs");
  if (!rows) return sqlite3_errcode(opened);
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) values[Column(rows, 0)] = Column(rows, 1);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::string SqlitePreferences::Get(const std::string& key) const {
  const auto entry = values.find(key);
  return entry == values.end() ? "" : entry->second;
}

void SqlitePreferences::Set(const std::string& key, const std::string& value) {
  // Has comes first because a missing key differs from an empty value, and values[key] would
  // create the entry. An equal value causes no write.
  if (Has(key) && values[key] == value) return;
  values[key] = value;
  changed.insert(key);
}

void SqlitePreferences::Delete(const std::string& key) {
  if (values.erase(key) > 0) changed.insert(key);
}

int SqlitePreferences::WriteChanges() {
  // Takes the write lock at once, so waiting for another writer happens here and not halfway
  // through the changes.
  if (const int result = Execute("BEGIN IMMEDIATE"); result != SQLITE_OK) return result;
  for (const std::string& key : changed) {
    // The map decides what becomes of a key: Set and then Delete before a Flush leaves one DELETE,
    // which may match no row.
    const Statement change = Prepare(
        database.get(), Has(key) ? "REPLACE INTO prefs(key, value) VALUES(?, ?)" : "DELETE FROM prefs WHERE key = ?");
    if (!change) return sqlite3_errcode(database.get());
    BindText(change, 1, key);
    if (Has(key)) BindText(change, 2, values[key]);
    if (const int result = sqlite3_step(change.get()); result != SQLITE_DONE) return result;
  }
  return Execute("COMMIT");
}

bool SqlitePreferences::Flush() {
  if (changed.empty()) return true;
  if (const int result = WriteChanges(); result != SQLITE_OK) {
    // Undoes a transaction left open by an early return. The changed keys are kept, so the next
    // Flush tries them all again.
    Execute("ROLLBACK");
    Log::Error("Cannot save to {}: {}", file.string(), sqlite3_errstr(result));
    return false;
  }
  changed.clear();
  return true;
}
