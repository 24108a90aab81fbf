#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "level/LevelTypes.h"
#include "level/records/SerializeDictionary.h"

// The player's best result on one level.
struct CompletedLevelStatisticsStruct {
  int level = 0;  // The id, not the dot.
  int bestScore = 0;
  int bestStarCount = 0;  // Derived from the score and the level's record.
  int type = 0;           // LevelLibItem::typeID.

  static CompletedLevelStatisticsStruct CreateNew(int level, int score);
  void AddCompletionResult(int score);
  void UpdateBestStarCount();

  // From the server's [level, score, type].
  void Load(const Json& source);
  // False when the catalog lacks the level.
  bool LoadFromSave(const Json& source);
  Json ToJson() const;
};

// The results of all levels, how far the player has come on the map, and the wins that the server has yet to hear of.
class LevelStatisticsData {
public:
  using ResultPtr = std::shared_ptr<CompletedLevelStatisticsStruct>;

  static constexpr int kFirstLevel = 1;
  static constexpr int kFirstZone = 2;

  SerializeDictionary<int, ResultPtr> dict;  // By level id, in the order added.
  int currentLevel = kFirstLevel;            // Ids, not dots.
  int lastPassedLevel = 0;
  std::vector<ResultPtr> levelsForSynchronize;  // Shared with `dict`, so a better score is sent for an earlier win too.

  // Null for a level that has not been won.
  const CompletedLevelStatisticsStruct* GetStatistics(int level) const { return dict.GetValue(level).get(); }
  int currentZoneID() const;
  // Of usual and bonus levels.
  int GetTotalStarCount() const;
  int GetZoneStarCount(const ZoneLibItem& zone) const;

  void AddCompletionResult(const LevelLibItem& level, int score);
  void ClearLevelsForSync() { levelsForSynchronize.clear(); }

  // Adds the server's list and works out the levels reached from it.
  void Load(const Json& source);
  void LoadFromSave(const Json& source);

  int CurrentLevelJson() const { return currentLevel == 0 ? kFirstLevel : currentLevel; }
  int LastPassedLevelJson() const { return lastPassedLevel; }
  int CurrentZoneId() const;
  Json ToJson() const;
  std::string ToAuthorizeJson() const;

private:
  ResultPtr KeepBest(const CompletedLevelStatisticsStruct& result);
  void LoadLastPassedAndCurrentLevels();
};
