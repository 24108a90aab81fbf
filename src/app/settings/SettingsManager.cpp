/*
 * Keeps the settings as text lines inside a single preference. A read splits the stored text and
 * picks a line by its name; a write reads all lines, replaces or adds the ones concerned and puts
 * the whole text back, with or without a flush. The first access finds no store and fills it with
 * defaults, during which the platform must be answered without reading.
 */
#include "app/settings/SettingsManager.h"

#include "app/Main.h"
#include "base/Service.h"
#include "base/Text.h"
#include "platform/Preferences.h"

namespace {

constexpr const char* kStoreKey = "Settings";
constexpr const char* kLocalPlatform = "local";

struct Setting {
  std::string_view name, initial;
};

// In the order of SETTINGS.
constexpr Setting kSettings[] = {
    {"platform", kLocalPlatform},
    {"id", "0"},
    {"synchronizedAccount", "local_0"},
    {"isSynchronized", "false"},
    {"lang", ""},
    {"musicEnabled", "1"},
    {"soundEnabled", "1"},
    {"libraryVersion", "0"},
    {"shortcutCreated", "false"},
    {"firstRunCompleted", "false"},
    {"serverApplicationVersion", "0"},
};

// The enumerator is used as an index, so a new setting needs its row in kSettings at the same
// place.
std::string_view NameOf(SettingsManager::SETTINGS setting) { return kSettings[static_cast<int>(setting)].name; }

// Compares the whole name up to the first space, so "id" does not match a longer name that begins
// with it.
auto FindLine(std::vector<std::string>& lines, SettingsManager::SETTINGS setting) {
  return std::ranges::find(lines, NameOf(setting),
                           [](std::string_view line) { return line.substr(0, line.find(' ')); });
}

void Stage(const std::vector<std::string>& lines) {
  Service<Preferences>().Set(kStoreKey, Text::Join(lines, "\r\n") + "\r\n");
}

void Store(const std::vector<std::string>& lines) {
  Stage(lines);
  Service<Preferences>().Flush();
}

}  // namespace

void SettingsManager::WriteDefaults() {
  // The language depends on the platform, which must not be read from the store that is being filled.
  writingDefaults = true;
  // The store is still absent here, so reading the platform would come back to WriteDefaults
  // without end; the flag makes IsPlatform answer from kLocalPlatform instead.
  const std::string language = Main::GetApplicationSystemLanguage();
  writingDefaults = false;

  std::vector<std::string> lines;
  for (const auto& [name, initial] : kSettings) {
    lines.push_back(fmt::format("{} {}", name, name == NameOf(SETTINGS::lang) ? language : initial));
  }
  Store(lines);
}

std::vector<std::string> SettingsManager::ReadLines() {
  if (!Service<Preferences>().Has(kStoreKey)) WriteDefaults();
  // A stored "\r\n" becomes two breaks, and the empty lines that result are erased next.
  auto lines = Text::Split(Text::Replace(Service<Preferences>().Get(kStoreKey), "\r", "\n"), "\n");
  std::erase(lines, "");
  return lines;
}

std::string SettingsManager::GetSettingData(SETTINGS settingName) {
  auto lines = ReadLines();
  const auto line = FindLine(lines, settingName);
  return line == lines.end() ? "" : *line;
}

std::string SettingsManager::ParseSettingValue(std::string_view settingData) {
  const auto words = Text::Split(settingData, " ");
  // "lang en" gives "en"; a bare name or a line of three words gives an empty value.
  return words.size() == 2 ? words.back() : "";
}

void SettingsManager::SetSettingValue(SETTINGS settingName, std::string_view settingValue) {
  SetSettingValues({{settingName, settingValue}});
}

void SettingsManager::SetSettingValues(std::initializer_list<std::pair<SETTINGS, std::string_view>> values) {
  Store(WithValues(values));
}

void SettingsManager::StageSettingValue(SETTINGS settingName, std::string_view settingValue) {
  Stage(WithValues({{settingName, settingValue}}));
}

std::vector<std::string> SettingsManager::WithValues(
    std::initializer_list<std::pair<SETTINGS, std::string_view>> values) {
  // A setting that is given twice keeps the later value, and one that has no line yet gets it at
  // the end.
  auto lines = ReadLines();
  for (const auto& [settingName, settingValue] : values) {
    const auto line = FindLine(lines, settingName);
    // Some values come from servers, and a line break in one would write another setting.
    const std::string_view value = settingValue.substr(0, settingValue.find_first_of("\r\n"));
    (line == lines.end() ? lines.emplace_back() : *line) = fmt::format("{} {}", NameOf(settingName), value);
  }
  return lines;
}

bool SettingsManager::IsPlatform(std::string_view platform) {
  return platform == (writingDefaults ? kLocalPlatform : GetSettingValue(SETTINGS::platform));
}
