#pragma once

#include <functional>
#include <vector>

#include "level/LevelTypes.h"
#include "level/gems/GemData.h"

class GemListDataGenerationInfo;

// All gems on the board: their bookkeeping, the initial fill, the move finder and the shuffles.
class GemListData {
public:
  GemList list;
  // The moves that the last search found, each as the gems that its hint highlights.
  std::vector<GemList> availableTurns;
  // How many of these are on the board.
  int coinCount = 0, clewCount = 0, runeCount = 0, birdCount = 0, timerBombCount = 0;
  bool hasTimerBombsStartPositions = false;  // A start gem was a timer bomb.

  // The initial fill. The level's grid and goals must be loaded.
  void Load(LevelData& owner);
  void RestoreFromSave(const LevelDataSaver& save);
  void Clear();

  // Gems are taken by value, because callers pass the very `cell->gem` that is about to change.
  void AddGem(GemPtr gem);
  // Leaves the gem's cell as it is. A gem that is not in the list changes nothing.
  void RemoveGem(GemPtr gem);
  void TransformGem(GemPtr gem, GemKindPtr targetLibItem, bool isVertical);
  // Links both ways and marks the gem as resting.
  static void SetGemToCell(GemPtr gem, CellData* cell);
  static void SwapCellGems(GemPtr gem1, GemPtr gem2);
  static void Swap(GemPtr firstGem, GemPtr secondGem) { SwapCellGems(std::move(firstGem), std::move(secondGem)); }
  // Counts the special gems of the list on top of the current counts.
  void UpdateSpecialGemCounters();

  // Refills `availableTurns`. The answer counts cells that take part in moves, not distinct swaps.
  int GetMoveCount(int rowCount, int colCount, const CellMatrix& matrix);
  bool CheckHasMoves() { return SearchBoard() > 0; }
  // A hint from the last search; empty when it found no move.
  GemList GetRandomTurnVariant() const;
  // The middle gem of the first standing line of three, or null. The second form prefers a gem without a fetter.
  static GemPtr FindTripleMatchCenterGem(int rowCount, int colCount, const CellMatrix& matrix);
  static GemPtr FindTripleMatchCenterGemInGame(int rowCount, int colCount, const CellMatrix& matrix);

  // Shuffles the model, and tells whether the board had a move at any point on the way.
  void StuporShuffle(const std::function<void(bool)>& callback);
  // Shuffles only until the board counts more than two moves.
  void StupporShuffle();
  // Swaps two gems of different colours; false, without a draw, when there is no such pair.
  static bool SwapRandomCellGems(const GemList& gemList);

private:
  void FillManually();
  GemPtr TakeStartGem(const CustomFillColorStruct& record);
  void Generate(const CellList& manuallyFilledCellsList);
  void ProcessGenerationFill(GemListDataGenerationInfo& generationInfo);
  void ApplyTutorialLevelHack();

  void CountGem(const GemData& gem, int delta);
  int SearchBoard();

  LevelData* level = nullptr;
  CellListData* cells = nullptr;
  LevelPtr levelLib;
  CellList autoGenerationCellList;
  int generationAttempts = 0;
};
