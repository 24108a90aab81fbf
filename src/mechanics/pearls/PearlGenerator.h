#pragma once

#include "level/LevelTypes.h"

// Hides the pearls that the goal asks for, beyond those placed by hand, under random pearl shells.
class PearlGenerator {
public:
  void Load(LevelData& level);

private:
  static int GetColOfPearlsFromLibrary(const CellListData& cells);
  void CalculatePearlsToSpawn(int colFromLibSpawned, int conditionReq);
  void SpawnDifPearlsOnLevel(const CellListData& cells);

  int colOfPearlsToSpawn = 0;
  CellList coords;  // The pearl shells without a pearl.
};
