#pragma once

#include <string>
#include <vector>

#include "base/Json.h"

// Answers texts by key, in the language that came with the catalogs.
class LocaleManager {
public:
  static constexpr const char* UNDEFINED = "Undefined";

  static LocaleManager& instance();
  static std::string FirstCharToUpper(const std::string& str);

  // UNDEFINED for a missing key, and for every key until the catalogs have loaded.
  std::string GetItem(const std::string& itemId) const;
  // Puts the count in place of `pattern`, and picks the plural form of markup such as "+{n} [{:}life|lives|lives]".
  std::string GetItem(const std::string& itemId, const std::string& pattern, int replacementCount) const;
  // By the last digit: the first form for 1, the second for 2 to 4, else the third.
  std::string GetNouns(int count, const std::vector<std::string>& nouns) const;

  void Initialize(Json token) { data = std::move(token); }

  Json data;
};
