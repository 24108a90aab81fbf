#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The few settings that belong to the device and not to a profile. They are one preference, with a line
// "name value" for each; so a value that holds a space reads as empty.
class SettingsManager {
public:
  enum class SETTINGS {
    platform,
    id,
    synchronizedAccount,
    isSynchronized,
    lang,
    musicEnabled,
    soundEnabled,
    libraryVersion,
    shortcutCreated,
    firstRunCompleted,
    serverApplicationVersion,
  };

  static std::string GetSettingValue(SETTINGS settingName) { return ParseSettingValue(GetSettingData(settingName)); }
  // Reaches the disk at once.
  static void SetSettingValue(SETTINGS settingName, std::string_view settingValue);
  // Reach the disk at once, together, so that a kill cannot leave one of them changed without the others.
  static void SetSettingValues(std::initializer_list<std::pair<SETTINGS, std::string_view>> values);
  // Reaches the disk with the next flush, in the same write as whatever else has changed by then.
  static void StageSettingValue(SETTINGS settingName, std::string_view settingValue);
  // The setting's whole line; empty when absent.
  static std::string GetSettingData(SETTINGS settingName);
  static std::string ParseSettingValue(std::string_view settingData);

  // Whether the player is signed in to a social network.
  static bool IsSynchronized() { return GetSettingValue(SETTINGS::isSynchronized) != "false"; }
  static bool IsPlatform(std::string_view platform);
  static std::string GetId() { return GetSettingValue(SETTINGS::id); }
  static std::string GetServerApplicationVersion() { return GetSettingValue(SETTINGS::serverApplicationVersion); }

private:
  static std::vector<std::string> ReadLines();
  static std::vector<std::string> WithValues(std::initializer_list<std::pair<SETTINGS, std::string_view>> values);
  static void WriteDefaults();

  static inline bool writingDefaults = false;
};
