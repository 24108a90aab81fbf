#pragma once

#include "app/AppTest.h"
#include "app/settings/SettingsManager.h"
#include "base/Files.h"
#include "level/catalogs/LevelLibrary.h"
#include "player/UserData.h"

// A save of the local account, with something other than the defaults in every member.
inline std::string FixedSave() { return Files::Read(SourcePath("tests/player/saves/local_0.json")); }

inline const LevelLibItem& UsualLevel(int dot) {
  const LevelPtr level = LevelLibrary::instance->FindLevel(LevelLibItem::TYPE_USUAL, dot);
  if (!level) throw Error("No usual level at dot {}", dot);
  return *level;
}

inline void SignInAs(const std::string& platform, const std::string& id) {
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::platform, platform);
  SettingsManager::SetSettingValue(SettingsManager::SETTINGS::id, id);
}

// The game on its title, with no network, so nothing but the test touches the profile.
class OfflineTitle : public TitleTest {
protected:
  void Configure(Options& options) override { options.offline = true; }
};

// The requests that reached the game server, as the journal noted them.
inline std::vector<Json> ServerCalls(const std::vector<Json>& journal, const std::string& call) {
  std::vector<Json> calls;
  for (const Json& line : journal) {
    if (line["service"] == "server" && line["call"] == call) calls.push_back(line["args"]);
  }
  return calls;
}
