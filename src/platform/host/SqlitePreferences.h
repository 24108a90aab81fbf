#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "platform/Preferences.h"

struct sqlite3;

// Preferences in the table prefs(key, value) of one SQLite file. A damaged file is set aside, never overwritten.
class SqlitePreferences : public Preferences {
public:
  explicit SqlitePreferences(std::filesystem::path databaseFile);
  ~SqlitePreferences() override;

  bool Has(const std::string& key) const override { return values.contains(key); }
  std::string Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Delete(const std::string& key) override;
  bool Flush() final;

private:
  // These answer an SQLite result code.
  int Load();
  int WriteChanges();
  int Execute(const char* statements);

  std::filesystem::path file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  std::map<std::string, std::string> values;
  std::set<std::string> changed;
};
