#pragma once

#include <string_view>
#include <vector>

#include "level/records/LevelLibItem.h"

// All levels, by id and by their place on the map.
class LevelLibrary : public Catalog<LevelLibrary, LevelLibItem> {
public:
  static constexpr int GRADING_COUNT = 3;
  static constexpr int SEARCH_NEXT_LEVEL_REPEAT_COUNTER = 20;

  // Builds the lists by type. It needs no other catalog and cannot fail, so Index() runs it too.
  void PostLoad();
  void Index() override;

  // These answer null when there is no such level.
  LevelPtr FindLevel(std::string_view type, int dotId) const;
  // The level to offer after a win.
  LevelPtr GetNextAvailableLevel(const LevelLibItem& completedLevel) const;
  LevelPtr GetRandomLevel(std::string_view type) const;

private:
  const std::vector<LevelPtr>& LevelsOfType(std::string_view type) const;
  LevelPtr NextUsualLevel(const LevelLibItem& completed) const;
  LevelPtr NextAdvertisingLevel(const LevelLibItem& completed) const;

  std::vector<LevelPtr> levelByDot, bonusLevelByDot, questLevelByDot, advLevelByDot;
};
