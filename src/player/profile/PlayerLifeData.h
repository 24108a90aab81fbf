#pragma once

#include <string>

#include "base/Event.h"
#include "base/Json.h"

// The player's lives. Below the maximum they come back one by one, by the wall clock, also while the game is closed.
class PlayerLifeData {
public:
  Event<> onLifesChange;
  int autoIncrementPeriod = 1800;  // Seconds.
  int autoIncrementDelta = 1;
  int baseMaxCount = 5;
  int tempMaxCount = 0;
  int count = 5;                  // A reward can take it above the maximum.
  int lastAutoIncrementTime = 0;  // When the running period began.
  int quitTimestamp = 0;          // Set while the game is away in the middle of a level; the next load takes a life.

  int maxCount() const { return baseMaxCount + tempMaxCount; }
  bool isFull() const { return count >= maxCount(); }
  // "count/maximum", as the top bars show it.
  std::string CountText() const;
  // In seconds.
  int GetTimeToNextAutoIncrement() const;

  void ChangeCount(int delta);
  // Grants the lives that are due, and arms the profile's next check.
  void CheckAutoIncrement();
  void UpdateLastAutoIncrementTime();
  // Raises no event.
  void RestoreFully();

  // Also charges the life for a level that was left, and catches up.
  void LoadFromSave(const Json& source);
  Json ToJson() const;

private:
  void CheckCurrentLastAutoIncrementTime();
};
