/*
 * Stores each profile as text in the preferences, under a key made of platform and id. The current
 * key is worked out from the settings at each call, so a save goes to whichever account the
 * settings name at that moment. SetUserData and DeleteUserData flush at once, and SetAside leans
 * on DeleteUserData for its flush. The file functions at the end only build paths and read.
 */
#include "player/profile/UserDataManager.h"

#include "app/io/FileManager.h"
#include "app/settings/SettingsManager.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Service.h"
#include "platform/Preferences.h"

namespace {

std::string CurrentPlatform() { return SettingsManager::GetSettingValue(SettingsManager::SETTINGS::platform); }

}  // namespace

std::string UserDataManager::GetCurrentUserDataPlatform() { return KeyOf(CurrentPlatform(), SettingsManager::GetId()); }

bool UserDataManager::IsLocal() { return SettingsManager::IsPlatform(kLocalPlatform); }

void UserDataManager::SetUserData(const std::string& text) {
  Service<Preferences>().Set(GetCurrentUserDataPlatform(), text);
  Service<Preferences>().Flush();
}

void UserDataManager::DeleteUserData(const std::string& key) {
  Service<Preferences>().Delete(key);
  Service<Preferences>().Flush();
}

void UserDataManager::SetAside(const std::string& key) {
  auto& preferences = Service<Preferences>();
  // The callbacks let NextAside work on preference keys: a move is a copy followed by a delete.
  const std::string aside = Files::NextAside(
      key, [&](const std::string& name) { return preferences.Has(name); },
      [&](const std::string& from, const std::string& to) {
        preferences.Set(to, preferences.Get(from));
        preferences.Delete(from);
      },
      [&](const std::string& name) { preferences.Delete(name); });
  // The text is copied before its old key goes, and the flush in DeleteUserData comes after both
  // changes.
  preferences.Set(aside, preferences.Get(key));
  DeleteUserData(key);
}

std::string UserDataManager::GetUserDataFilePath(const std::string& platform, const std::string& id) {
  return FileManager::GetPersistentDataPath() + "/UserData/" + KeyOf(platform, id);
}

std::string UserDataManager::GetCurrentUserDataFilePath() {
  return GetUserDataFilePath(CurrentPlatform(), SettingsManager::GetId());
}

std::string UserDataManager::GetUserData() {
  Log::Info("{}", GetCurrentUserDataFilePath());
  return FileManager::GetFileContents(GetCurrentUserDataFilePath());
}

std::string UserDataManager::GetUserData(const std::string& platform, const std::string& id) {
  return FileManager::GetFileContents(GetUserDataFilePath(platform, id));
}
