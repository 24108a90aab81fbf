#pragma once

#include <set>

#include "level/LevelTypes.h"

// The inventory of the special elements on the grid that was loaded last.
class CellListSpecialElementChecklist {
public:
  static inline bool hasBlock, hasFloor, hasShell, hasPearlShell, hasFetter, hasPortal, hasFog, hasTornado, hasPearl,
      hasColoredShell, hasRuneReciever, hasPortalConverter, hasChameleon;
  // The ids of the layers on the board and of all layers under them.
  static inline std::set<int> blockDict, shellDict, shellPearlDict, coloredShellLibItemDict;
  static inline std::set<int> shellColorDict;

  explicit CellListSpecialElementChecklist(const CellList& cells);
  static void Clear();

private:
  static void Note(const CellData& cell);
};
