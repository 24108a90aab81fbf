#pragma once

#include "base/Ref.h"
#include "level/grid/CellListData.h"

// Choosing, ordering and locking the cells that an effect involves.
namespace CellSets {

// Blasts pass over holes and tornados.
inline bool IsInReach(const CellData* cell) { return cell->enabled && !cell->hasTornado; }
bool HoldsRestingColoredGem(const CellData* cell);
bool HoldsRestingGemOf(const CellData* cell, const ColorPtr& color);

// The cells of the line through `origin`, outwards from it: down and then up, or left and then right. Anti-line
// garbage is the last cell on its side. Holes and tornados are included.
CellList Column(CellData* origin);
CellList Row(CellData* origin);
// The column, and then the row without the origin.
CellList Cross(CellData* origin);

// Up to `count` different cells without a tornado, by the level's seeded source.
CellList DrawDistinct(const CellList& candidates, int count);
CellList Without(CellList cells, const CellData* unwanted);
void Append(CellList& cells, const CellList& more);
void Lock(const CellList& cells);

int ManhattanDistance(const CellData* a, const CellData* b);
// In the square of that radius around the centre.
bool IsWithin(const CellData* cell, const CellData* center, int radius);
CellData* CenterOf(const CellListData& grid);
void SortByManhattanDistance(CellList& cells, const CellData* origin);
// Nearest first. Distances that differ by less than a cell count as equal.
void SortByDistance(CellList& cells, const CellData* origin);
// Ring by ring around the centre, and by angle within a ring.
void SortInSpiral(CellList& cells, const CellData* center);

}  // namespace CellSets

// Answers an action that runs `then` when it is called for the `count`-th time. Its copies share the count.
Action Countdown(int count, Action then);
