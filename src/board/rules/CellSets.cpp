/*
 * Gathers cells into lists, filters and orders them, and locks them for effects that hit many
 * cells at once. The line builders follow the neighbour links between cells, while the sorts work
 * on a list in place. Countdown complements them by running one closing action after a known
 * number of hits.
 */
#include "board/rules/CellSets.h"

#include "app/util/QVExtension.h"

namespace CellSets {

namespace {

using Link = CellData* CellData::*;

void Walk(CellData* first, Link next, CellList& cells) {
  for (CellData* cell = first; cell; cell = cell->*next) {
    // Added before the test, so the garbage itself is still part of the line. A null start adds
    // nothing.
    cells.push_back(cell);
    if (cell->hasAntilineGarbageGem()) return;
  }
}

CellList Line(CellData& origin, Link firstWay, Link secondWay) {
  CellList cells;
  Walk(&origin, firstWay, cells);
  // Starts at the neighbour so that the origin is not listed twice. Garbage on the origin ends the
  // first walk but not this one.
  Walk(origin.*secondWay, secondWay, cells);
  return cells;
}

// Keeps equal cells in their order. Two of the orders below are not transitive, which a standard sort must not be
// given.
template <class Before>
void InsertionSort(CellList& cells, Before before) {
  for (int next = 1; next < Count(cells); ++next) {
    // Ends even for an order that is not transitive, because each cell only moves towards the
    // front.
    for (int i = next; i > 0 && before(cells[i], cells[i - 1]); --i) std::swap(cells[i], cells[i - 1]);
  }
}

}  // namespace

bool HoldsRestingColoredGem(const CellData* cell) {
  return cell->enabled && cell->gem && cell->gem->isFixed && cell->gem->isColored() && cell->gem->color;
}

bool HoldsRestingGemOf(const CellData* cell, const ColorPtr& color) {
  return HoldsRestingColoredGem(cell) && ColorLibrary::Compare(cell->gem->color, color);
}

CellList Column(CellData* origin) { return Line(*origin, &CellData::bottomCell, &CellData::topCell); }
CellList Row(CellData* origin) { return Line(*origin, &CellData::leftCell, &CellData::rightCell); }

CellList Cross(CellData* origin) {
  CellList cells = Column(origin);
  Walk(origin->leftCell, &CellData::leftCell, cells);
  Walk(origin->rightCell, &CellData::rightCell, cells);
  return cells;
}

CellList DrawDistinct(const CellList& candidates, int count) {
  // Without this limit the loop could not end: asked for 5 with 3 in reach, it gives 3. The
  // candidates must hold no cell twice, as a copy would be counted but not drawn.
  count = std::min(count, Count(CellsWhere(candidates, IsInReach)));
  CellList chosen;
  while (Count(chosen) < count) {
    CellData* cell = QVExtension::QVGetRandomElement(candidates);
    if (IsInReach(cell) && !Contains(chosen, cell)) chosen.push_back(cell);
  }
  return chosen;
}

CellList Without(CellList cells, const CellData* unwanted) {
  std::erase(cells, unwanted);
  return cells;
}

void Append(CellList& cells, const CellList& more) { cells.insert(cells.end(), more.begin(), more.end()); }

void Lock(const CellList& cells) {
  // A cell listed twice is locked twice, so the same list has to be used for the release.
  for (CellData* cell : cells) ++cell->lockCount;
}

int ManhattanDistance(const CellData* a, const CellData* b) {
  return std::abs(a->row - b->row) + std::abs(a->col - b->col);
}

bool IsWithin(const CellData* cell, const CellData* center, int radius) {
  return std::abs(cell->row - center->row) <= radius && std::abs(cell->col - center->col) <= radius;
}

// With an even size this is the cell after the middle: 8 rows give row 4, as 9 do.
CellData* CenterOf(const CellListData& grid) { return grid.At(grid.rowCount / 2, grid.colCount / 2); }

void SortByManhattanDistance(CellList& cells, const CellData* origin) {
  InsertionSort(cells, [origin](const CellData* a, const CellData* b) {
    return ManhattanDistance(a, origin) < ManhattanDistance(b, origin);
  });
}

void SortByDistance(CellList& cells, const CellData* origin) {
  InsertionSort(cells, [origin](const CellData* a, const CellData* b) {
    // Distances 2, 2.5 and 3.25 show why this is not transitive: neighbours in that row count as
    // equal, yet 2 comes before 3.25.
    return CellData::GetNormalDistance(origin, a) - CellData::GetNormalDistance(origin, b) <= -1;
  });
}

void SortInSpiral(CellList& cells, const CellData* center) {
  constexpr int kRingWidth = 5;  // In tenths of a cell.
  const auto radius = [center](const CellData* cell) {
    return static_cast<int>(10 * CellData::GetNormalDistance(center, cell));
  };
  const auto angle = [center](const CellData* cell) {
    return static_cast<int>(1000 * std::atan2(cell->row - center->row, cell->col - center->col));
  };
  InsertionSort(cells, [&](const CellData* a, const CellData* b) {
    // Distances 1 and 1.5 become 10 and 15, which share a ring and go by angle; 1 and 2 differ by
    // 10, so the nearer goes first.
    return std::abs(radius(a) - radius(b)) > kRingWidth ? radius(a) < radius(b) : angle(a) < angle(b);
  });
}

}  // namespace CellSets

Action Countdown(int count, Action then) {
  return [left = std::make_shared<int>(count), then = std::move(then)] {
    // Runs on the call that reaches zero and not on later ones. A count of 0 would drop to -1 at
    // the first call and never run it.
    if (--*left == 0) then();
  };
}
