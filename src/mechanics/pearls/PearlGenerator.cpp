/*
 * Makes up the difference between the pearls already placed and the goal by filling randomly
 * chosen empty shells.
 */
#include "mechanics/pearls/PearlGenerator.h"

#include "app/util/QVExtension.h"
#include "level/LevelData.h"

void PearlGenerator::Load(LevelData& level) {
  CalculatePearlsToSpawn(GetColOfPearlsFromLibrary(level.cells), level.GetPearlTotalCount());
  SpawnDifPearlsOnLevel(level.cells);
}

int PearlGenerator::GetColOfPearlsFromLibrary(const CellListData& cells) {
  return Count(CellsWhere(cells.list, &CellData::hasPearl));
}

void PearlGenerator::CalculatePearlsToSpawn(int colFromLibSpawned, int conditionReq) {
  // A goal of 5 with 2 placed leaves 3. More placed than asked for gives a negative number, and
  // then none are added.
  colOfPearlsToSpawn = conditionReq - colFromLibSpawned;
}

void PearlGenerator::SpawnDifPearlsOnLevel(const CellListData& cells) {
  coords = CellsWhere(cells.list, [](const CellData* cell) { return cell->shellPearl && !cell->hasPearl; });
  // If the shells run out first, the level gets fewer pearls than the goal.
  for (; colOfPearlsToSpawn > 0 && !coords.empty(); --colOfPearlsToSpawn) {
    CellData* cell = QVExtension::QVGetRandomElement(coords);
    cell->hasPearl = true;
    // Taken out so that the same shell cannot be drawn twice.
    RemoveFirst(coords, cell);
  }
}
