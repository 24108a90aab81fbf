#pragma once

#include <string>

class Json;

// Sends the marketing events about installs, levels and revenue. Until the device has an id they are dropped.
class AppsFlyerHelper {
public:
  // Starts the service as soon as the device's id is settled.
  static void TryInitialize();
  static void Initialize();
  static bool Enable() { return _isInited; }

  // The first code of three letters stays for the run. Without one, revenue is dropped.
  static void SetCurrency(const std::string& cur);
  static void SendRevenue(const std::string& price, const std::string& id);
  static void SendLevelCompleted(const std::string& level);
  static void SendLevelAchieved(const std::string& level);
  static void SendUniqueIdGenerated();

private:
  static bool HasCurrency() { return currency.size() == 3; }
  static void Send(const std::string& name, const Json& parameters);

  static inline std::string currency;
  static inline bool _isInited = false;
};
