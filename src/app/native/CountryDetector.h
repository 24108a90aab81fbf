#pragma once

#include <functional>
#include <string>

#include "engine/tasks/Task.h"

// Finds the player's country from where the device is. A detector may be dropped while its answer is on the way.
class CountryDetector {
public:
  using Answer = std::function<void(const std::string& countryCode)>;

  static constexpr const char* PLAYER_PREFS_KEY = "CountryCode";
  static constexpr int CHECK_ATTEMPTS = 20;

  // Answers at once or later; with an empty code if the country cannot be told. A code that was found is remembered.
  void GetCountryCode(Answer onCountryIdentify);

private:
  static Task Locate(CountryDetector detector);
  static std::string ParseCountry(const std::string& data);
  void Identify(const std::string& countryCode) const;

  Answer _onCountryIdentify;
};
