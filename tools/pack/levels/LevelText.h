#pragma once

#include <map>
#include <string>
#include <string_view>

#include "level/records/LevelLibItem.h"

// A level file, read into its record. docs/levels.md describes the format.
class LevelText {
public:
  // Throws, naming the file and the line, on what is not in the format. Whether the level can be played is up to
  // CheckLevel, so a test may read a board that no player should see.
  explicit LevelText(std::string_view text, std::string fileName = "level");

  LevelLibItem record;

  // These throw an Error that points at a setting, such as "stars" or "goal birds", or at a cell of the board.
  [[noreturn]] void Fail(const std::string& setting, std::string_view reason) const;
  [[noreturn]] void Fail(int row, int col, std::string_view reason) const;

  const std::string& SettingOf(const BaseLevelCondition& goal) const { return goalSettings.at(goal.type); }
  const std::string& file() const { return name; }

private:
  class Reader;

  std::string name;
  std::map<std::string, int> settingLines;
  std::map<int, std::string> goalSettings;  // By kind.
  std::vector<int> rowLines;
};
