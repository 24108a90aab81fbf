/*
 * Remembers finished tutorials by number and answers whether a given one is among them.
 */
#pragma once

#include <vector>

#include "base/Json.h"
#include "base/Lists.h"

// The one-time tutorials that the player has been through.
class PlayerTutorialData {
public:
  static constexpr int TALES_BOOK_TUTORIAL = 1;
  static constexpr int HIGHLIGHT_LEVEL = 12;

  std::vector<int> passedScenarios;

  bool TestScenarioPassed(int scenario) const { return Contains(passedScenarios, scenario); }
  // Adds without looking for a duplicate, so a scenario passed twice is also saved twice.
  void PassScenario(int scenario) { passedScenarios.push_back(scenario); }

  void LoadFromSave(const Json& source);
  Json ToJson() const;
};
