#pragma once

#include <deque>
#include <optional>

#include "base/Event.h"
#include "level/LevelTypes.h"
#include "level/grid/CellData.h"
#include "level/grid/CellListSpecialElementChecklist.h"

// The board's grid, and what is known about it as a whole. Its lists of cells are in reading order.
class CellListData {
public:
  CellListData() = default;
  CellListData(const CellListData&) = delete;
  CellListData& operator=(const CellListData&) = delete;

  int rowCount = 0, colCount = 0, cellCount = 0;
  CellMatrix matrix;  // [row][col]. Every position has a cell, holes too.
  CellList list;

  // Raised with the number removed so far.
  Event<int> onShellCountChange, onShellPearlCountChange;
  // The last shell over a pearl has gone.
  Action onPearlFreed;

  int shellCount = 0, shellPearlCount = 0;  // Left on the board.
  int startRavelCount = 0;
  int currentRavelCount = 0;  // Left on the board; LevelData's counter of this name counts those cleared.

  bool hasTimerBombsStartPositions = false;
  // Markers that the initial fill has not dealt with yet.
  bool hasIvy = false, hasGood = false, hasBad = false, hasSphere = false, hasCrystall = false;
  bool fogModeLevel = false, needCreateNewFog = false;
  CellList chameleonCellList, tornadoCellList;  // As they were at the start.

  void Load(const LevelLibItem& level);
  void RestoreFromSave(const LevelDataSaver& save);
  void Clear();

  // Null outside the grid.
  CellData* At(int row, int col) const {
    return row >= 0 && row < rowCount && col >= 0 && col < colCount ? matrix[row][col] : nullptr;
  }

  int TotalShell() const { return totalShell; }
  int TotalShellPearl() const { return totalShellPearl; }
  bool hasShell() const { return shellCount > 0; }
  bool hasShellPearl() const { return shellPearlCount > 0; }
  bool chameleonModeLevel() const { return !chameleonCellList.empty(); }
  bool tornadoModeLevel() const { return !tornadoCellList.empty(); }
  bool hasMovableGarbageStartPosition() const { return !GetMovableGarbageStartPositions().empty(); }
  bool hasAntilineGarbageStartPosition() const { return !GetAntilineGarbageStartPositions().empty(); }
  bool HasNuts() const;

  // The cells that can hold a gem.
  CellList GetEnabledCellArray() const;
  CellList GetMovableGarbageStartPositions() const;
  CellList GetAntilineGarbageStartPositions() const;
  CellList GetBirdStartPosition() const;
  // These three answer null when there is none.
  CellData* FindColorBombCell() const;
  CellData* FindPortalSourceCellForFallOut(const CellData* target) const;
  CellData* FindPortalReceiverCellForFallIn(const CellData* target) const;

  // Whether a gem can arrive in the cell as the board stands.
  static bool TestCellHasSource(const CellData* cell);
  // A cell that can be fed from above is never filled by a slide.
  static bool IsAllowsFallInDiagonal(const CellData* cell);

  // Chooses the cell that fog spreads to, or null. The board covers it.
  CellData* GetFogGrowth();
  static CellList GetNeighborAllowedForFogCells(const CellData* cell);
  // Whether the view of the cell's gem is pet food.
  static bool IsCrystall(const CellData* cell);
  static bool IsSphere(const CellData* cell);

private:
  void CreateCells();
  void SetupCellsLinks();
  void LoadCells(const LevelLibItem& level);
  void TakeStock(CellData* cell);
  void SetupPortalCellsLinks();
  void OnCellShellRemoved(CellData* cell);
  void OnCellShellPearlRemoved(CellData* cell);

  std::deque<CellData> storage;  // Kept through Clear, since gems and views may still point into it.
  int totalShell = 0, totalShellPearl = 0;
  std::optional<CellListSpecialElementChecklist> specialElementChecklist;
};

// The cells that pass a test or have a flag: `CellsWhere(list, &CellData::hasFog)`.
template <class Test>
CellList CellsWhere(const CellList& cells, Test test) {
  CellList found;
  for (CellData* cell : cells) {
    if (std::invoke(test, cell)) found.push_back(cell);
  }
  return found;
}
