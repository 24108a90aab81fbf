#pragma once

#include <string>
#include <vector>

#include "app/catalogs/BaseLibrary.h"
#include "level/LevelTypes.h"
#include "level/records/CellRecords.h"
#include "level/records/Drops.h"
#include "level/records/LevelConditions.h"
#include "level/records/Needs.h"

// A level's limit: `count` moves, or `count` seconds for any other type.
struct LevelRestriction {
  static constexpr int TYPE_TURN = 1;

  int type = 0, count = 0;

  LevelRestriction() = default;
  // From the authoring import, which knows move limits only.
  explicit LevelRestriction(const Json& source);
  void Members(RecordIO& io) { io("type", type)("count", count); }

  bool isTurnType() const { return type == TYPE_TURN; }
};

// One authored level, compiled from a file of content/levels (see docs/levels.md).
struct LevelLibItem : BaseLibItem {
  static constexpr char TYPE_USUAL[] = "usual", TYPE_QUEST[] = "quest", TYPE_ADVERTISING[] = "advertising",
                        TYPE_BONUS[] = "bonus";
  static constexpr int ID_MOVABLE_GARBAGE_GENERATOR = 1, ID_ANTILINE_GARBAGE_GENERATOR = 2, ID_TIMER_BOMB_GENERATOR = 3,
                       ID_SPHERE_GENERATOR = 4, ID_CRYSTALL_GENERATOR = 5, ID_TORNADO_GENERATOR = 6,
                       ID_NUTS_GENERATOR = 7, ID_BUBBLE_GENERATOR = 8;
  static constexpr int WINNING_ACTION_LINE = 1, WINNING_ACTION_CLEW = 2;

  // Its place on the map.
  std::string type;
  int globalMapID = 0;  // The zone.
  int dotID = 0;        // The number on the map; unique within a type only.
  Needs needs;
  bool isQuest = false;  // It may serve as a daily task.

  // What it asks.
  LevelRestriction restriction;
  std::vector<int> gradingPoints;  // The scores for one, two and three stars. The first is needed to win.
  LevelConditions conditions;
  std::vector<int> boostsByCondition;  // The condition boosts that its boosts bar offers.

  // The board.
  int rowCount = 0, colCount = 0;
  std::vector<FieldCellStruct> cells;
  std::vector<int> colors;
  bool isFreeGreneration = false;  // Every start gem is generated, and `customFillColors` is ignored.
  std::vector<CustomFillColorStruct> customFillColors;
  int tornadoDelay = 1, tornadoPeriod = 1;

  // The refill.
  std::vector<int> specialGeneratorIDs;
  bool isGenerateMovableGarbage = false;
  bool generateTimerBombs = false;
  int timerBombMaxInterval = 0, timerBombTurnsCount = 0;
  int maxCrystallCount = 0, maxSphereCount = 0;
  float crystallProbability = 0, sphereProbability = 0, nutProbability = 0, bubbleProbability = 0;
  int bubbleLayerCount = 1;

  // Carried by the format; no behaviour depends on them.
  Drops dropsPoints1, dropsPoints2, dropsPoints3;
  std::vector<int> boostBeforeStarts, boostAfterStarts, boostAfterLosing;
  int winningAction = 0, rowOffset = 0, colOffset = 0;
  std::string additionalDescription;
  bool generateSphere = false, generateCrystall = false;

  void Members(RecordIO& io);

  bool isUsualType() const { return type == TYPE_USUAL; }
  bool isBonusType() const { return type == TYPE_BONUS; }
  bool isAdvType() const { return type == TYPE_ADVERTISING; }
  bool isQuestType() const { return isQuest; }
  // The type as level results store it.
  int typeID() const;
  // 0 for a zone without a map record.
  int worldID() const;
  bool isWinningActionLine() const { return winningAction == WINNING_ACTION_LINE; }
  bool isWinningActionClew() const { return winningAction == WINNING_ACTION_CLEW; }

  int GetCompleteStarsCount(int points) const;
  // The first goal of that kind, or null.
  ConditionPtr FindCondition(int conditionType) const;
  bool HasGeneratorID(int generatorId) const;
};
