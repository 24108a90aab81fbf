/*
 * Plain records that hold a level's state between LevelData::CreateSave and
 * LevelData::RestoreFromSave. LevelDataSaver is the root: it holds the counters and the lists of
 * gem and cell records, each built from the live object it copies.
 */
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "level/LevelTypes.h"
#include "level/records/SerializeDictionary.h"
#include "mechanics/bubbles/BubbleSaveData.h"

// The undo snapshot, which lives in memory for the length of a level. It leaves out pearls, nuts collected and the
// creature goals.

struct GemDataSaver {
  explicit GemDataSaver(const GemData& gem);
  // A new gem of the class that the kind needs. It is not put into its cell.
  GemPtr MakeGem() const;

  GemKindPtr libItem;
  ColorPtr color;
  bool isVertical;
  int blowRadius;
  int turnsTillExplosion;
  // Not owned. It relies on cells keeping their address, so a snapshot must not be used after its
  // level is gone.
  CellData* cell;
  std::optional<BubbleSaveData> bubbleSaveData;
};

struct GemListDataSaver {
  GemListDataSaver() = default;
  explicit GemListDataSaver(const GemList& list);

  std::vector<GemDataSaver> saveList;
  // The list constructor leaves these at 0, also for the refill queues.
  int runeCount = 0, coinCount = 0, clewCount = 0, birdCount = 0, timerBombCount = 0;  // For the board's gems only.
};

struct CellDataSaver {
  explicit CellDataSaver(const CellData& cell);

  // The place is kept as numbers, whereas a gem's record points at its cell.
  int row, col;
  std::vector<ElementPtr> elements;
};

struct CellListDataSaver {
  CellListDataSaver() = default;
  explicit CellListDataSaver(const CellList& list);

  std::vector<CellDataSaver> savedList;
  // The ravels counted by the cell list; the progress of the ravel goal is ravelCount in
  // LevelDataSaver.
  int shellCount = 0, currentRavelCount = 0;
};

struct LevelDataSaver {
  using Counts = ConditionDict::IntIntDict;
  using TornadoCounters = std::array<int, 2>;  // Period, then delay.

  int score = 0, timeLeft = 0, turnLeftCount = 0;
  GemListDataSaver gems;
  CellListDataSaver cells;
  // In the order of the board's tornado list, by which they are matched on restoring.
  std::vector<TornadoCounters> tornadoCounters;

  // The goals.
  int birdCountToCollect = 0, ravelCount = 0, burstBubbleCount = 0, timerBombDestroed = 0;
  int colorBombsCount = 0, hPolosatCount = 0, vPolosatCount = 0, bombCount = 0;
  Counts runeCountsToCollect, colorCountsToCollect, colorBirdCountToCollect;

  // The refill.
  int nextBirdTurnsCount = 0, nextRuneTurnsCount = 0, nextTimerBombTurnsCount = 0;
  // Each interval counts up towards the count of the same kind above, so the two must be saved
  // together.
  int birdAppearTurnsInterval = 0, runeAppearTurnsInterval = 0, timerBombAppearTurnsInterval = 0;
  GemListDataSaver birdToGenerate, runeToGenerate, clewsToGenerate, coinsToGenerate, timerBombToGenerate;

  // Assigns a fresh list record and so resets its counts; set them afterwards. SaveCells does the
  // same.
  void SaveGems(const GemList& list) { gems = GemListDataSaver(list); }
  void SaveCells(const CellList& list) { cells = CellListDataSaver(list); }
  void SaveCoins(const GemList& list) { coinsToGenerate = GemListDataSaver(list); }
  void SaveClews(const GemList& list) { clewsToGenerate = GemListDataSaver(list); }
  void SaveRunes(const GemList& list) { runeToGenerate = GemListDataSaver(list); }
  void saveBirds(const GemList& list) { birdToGenerate = GemListDataSaver(list); }
  void saveBomb(const GemList& list) { timerBombToGenerate = GemListDataSaver(list); }
  void saveColorCounts(const Counts& targetDict) { colorCountsToCollect = targetDict; }
  void saveRuneCounts(const Counts& targetDict) { runeCountsToCollect = targetDict; }
  void saveColorBirdCounts(const Counts& targetDict) { colorBirdCountToCollect = targetDict; }
};
