#pragma once

#include <string>

// Sends app events to the social network, but only while the player is playing on it.
class FacebookEventManager {
public:
  static bool IsLogAvailable();

  static void ActivateApp();
  static void LogMoneySpent(const std::string& itemType, int itemId, float amount);
  static void LogTutorialCompleted(bool isSuccess, int levelId);
};
