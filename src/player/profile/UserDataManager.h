#pragma once

#include <string>

// Where profiles are kept: one text per account in the preferences.
class UserDataManager {
public:
  static constexpr char kLocalPlatform[] = "local";

  // The preference key of an account, such as "local_0" or "vk_77".
  static std::string KeyOf(const std::string& platform, const std::string& id) { return platform + "_" + id; }
  // The key of the account in the settings. It changes in the middle of a sign-in.
  static std::string GetCurrentUserDataPlatform();

  // Whether the account is the one of a player who has not signed in.
  static bool IsLocal();

  // These reach the disk at once.
  static void SetUserData(const std::string& text);
  static void DeleteUserData(const std::string& key);
  // Moves a text that cannot be read to a key where no save will replace it. The newest few such texts are kept.
  static void SetAside(const std::string& key);

  // An account's file, which saving and loading do not use.
  static std::string GetUserDataFilePath(const std::string& platform, const std::string& id);
  static std::string GetCurrentUserDataFilePath();
  static std::string GetUserData();
  static std::string GetUserData(const std::string& platform, const std::string& id);
};
