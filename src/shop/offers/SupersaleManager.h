#pragma once

#include <functional>
#include <string>

// The one-time reward for installing a partner's application, which is offered on phones in Russia.
class SupersaleManager {
public:
  // The reward and the application are those of the tuning record at the first access.
  static SupersaleManager& Instance();

  // Answers at once, or after looking up the country.
  void CheckSupersaleAvailability(std::function<void(bool)> OnCheckDone) const;
  // Pays once in a profile's life.
  void GiveReward();

  bool RewardGiven() const;
  bool IsAppInstalled() const;
  std::string AppUrl() const { return "market://details?id=" + _appParameter; }
  // Takes the build's settings in place of the tuning record.
  void DefaultInitialization();

  int RewardValue = 0;

private:
  SupersaleManager();

  std::string _appParameter;  // The application's package id.
};
