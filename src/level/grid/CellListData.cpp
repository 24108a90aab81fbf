/*
 * Builds the board's grid of cells from a level, keeps counts of its elements, and answers where
 * gems can fall and fog can spread. Load creates the cells, links them, fills them from the
 * level's records and then pairs the portals; each step relies on the one before. The cells report
 * lost shells through callbacks, which lower the counts and pass the progress on. The fall tests
 * call each other recursively and climb one row at a time, so they end at the top row.
 */
#include "level/grid/CellListData.h"

#include <algorithm>

#include "app/util/QVExtension.h"
#include "base/Log.h"
#include "level/LevelDataSaver.h"
#include "level/Surroundings.h"
#include "level/records/LevelLibItem.h"

namespace {

// The first match in the order of the list, or null if none passes.
template <class Test>
CellData* FirstCell(const CellList& cells, Test test) {
  const auto found = std::ranges::find_if(cells, test);
  return found == cells.end() ? nullptr : *found;
}

// The cell must have one above it. A portal entrance there takes the gems away, so nothing reaches
// the cell from it, whereas a hole lets them through.
bool IsFedFromAbove(const CellData* cell) {
  const CellData* above = cell->topCell;
  return !above->IsPortalEntrance() && above->IsAllowsVerticalFallOut() && CellListData::TestCellHasSource(above);
}

// Holes are refused here, unlike in a vertical fall: a gem can drop through a hole but not slide
// out of one.
bool CanSlideOutOf(const CellData* cell) {
  return cell && cell->enabled && cell->IsAllowsDiagonalFallOut() && CellListData::TestCellHasSource(cell);
}

bool CanFogCover(const CellData* cell) {
  // Neighbours at the border are null, and the tests below read the gem, so both are ruled out
  // first.
  if (!cell || !cell->enabled || !cell->gem) return false;
  if (cell->hasFetter || cell->block || cell->hasFog || cell->hasTornado) return false;
  const bool isProtected = cell->gem->isRune() || cell->hasMovableGarbageGem() || cell->hasAntilineGarbageGem() ||
                           cell->hasBirdGem() || cell->hasTimerBomb();
  return !isProtected && !CellListData::IsCrystall(cell) && !CellListData::IsSphere(cell);
}

bool HoldsNut(const CellData* cell) { return cell->gem && GemLibrary::IsNutItemState(cell->gem->libItem); }

}  // namespace

void CellListData::Load(const LevelLibItem& level) {
  shellCount = shellPearlCount = 0;
  // A negative size is treated as 0, which gives an empty board.
  rowCount = std::max(level.rowCount, 0);
  colCount = std::max(level.colCount, 0);
  cellCount = rowCount * colCount;
  CreateCells();
  SetupCellsLinks();
  LoadCells(level);
  SetupPortalCellsLinks();
  specialElementChecklist.emplace(list);
}

void CellListData::CreateCells() {
  // The callbacks hold this object's address, so it must stay in place for as long as its cells
  // are used.
  const CellData::Callback onShell = std::bind_front(&CellListData::OnCellShellRemoved, this);
  const CellData::Callback onShellPearl = std::bind_front(&CellListData::OnCellShellPearlRemoved, this);
  matrix.assign(rowCount, {});
  for (int row = 0; row < rowCount; ++row) {
    for (int col = 0; col < colCount; ++col) {
      // The matrix, the list and the links all keep pointers into storage, so adding a cell must
      // not move the earlier ones. The list ends up in reading order.
      CellData* cell = &storage.emplace_back(row, col, onShell, onShellPearl);
      matrix[row].push_back(cell);
      list.push_back(cell);
    }
  }
}

void CellListData::SetupCellsLinks() {
  // Holes are linked as well, because the fall tests climb through them.
  for (CellData* cell : list) {
    const int row = cell->row, col = cell->col;
    cell->topLeftCell = At(row - 1, col - 1);
    cell->topCell = At(row - 1, col);
    cell->topRightCell = At(row - 1, col + 1);
    cell->leftCell = At(row, col - 1);
    cell->rightCell = At(row, col + 1);
    cell->bottomLeftCell = At(row + 1, col - 1);
    cell->bottomCell = At(row + 1, col);
    cell->bottomRightCell = At(row + 1, col + 1);
  }
}

void CellListData::LoadCells(const LevelLibItem& level) {
  for (const FieldCellStruct& record : level.cells) {
    CellData* cell = At(record.row, record.col);
    // Load turns enabled on, so a cell that already has it was given before. The first record
    // wins, and positions without a record stay holes.
    if (!cell || cell->enabled) {
      Log::Warning("Level {}: the cell at row {}, column {} is {}", level.id, record.row, record.col,
                   cell ? "given twice" : "off the board");
      continue;
    }
    cell->Load(record);
    TakeStock(cell);
  }
  // The totals are fixed once all records are counted; progress is later measured against them.
  totalShell = shellCount;
  totalShellPearl = shellPearlCount;
  currentRavelCount = startRavelCount;
}

// Called once for each loaded cell; the flags gather with |=, so one cell is enough to set them
// for the board.
void CellListData::TakeStock(CellData* cell) {
  if (cell->shell) ++shellCount;
  if (cell->shellPearl) ++shellPearlCount;
  if (cell->ravel) ++startRavelCount;
  if (cell->hasTornado) tornadoCellList.push_back(cell);
  if (cell->hasChameleon) chameleonCellList.push_back(cell);
  fogModeLevel |= cell->hasFog;
  hasTimerBombsStartPositions |= cell->hasTimerBombStartPosition;
  hasIvy |= cell->hasIvy;
  hasGood |= cell->hasGood;
  hasBad |= cell->hasBad;
  hasSphere |= cell->hasSphere;
  hasCrystall |= cell->hasCrystall;
}

void CellListData::SetupPortalCellsLinks() {
  // This waits until every cell is loaded, since the partner may come later in the list. A portal
  // without a partner keeps a null link.
  for (CellData* cell : list) {
    if (cell->IsPortalEntrance()) cell->bottomPortalCell = FindPortalReceiverCellForFallIn(cell);
    if (cell->IsPortalExit()) cell->topPortalCell = FindPortalSourceCellForFallOut(cell);
  }
}

void CellListData::RestoreFromSave(const LevelDataSaver& save) {
  shellCount = save.cells.shellCount;
  currentRavelCount = save.cells.currentRavelCount;
  list.clear();
  for (const CellDataSaver& saved : save.cells.savedList) {
    // The saved position indexes the matrix without a range test, so the save must come from this
    // same board. The list takes the order of the save.
    list.push_back(matrix[saved.row][saved.col]);
    list.back()->RestoreFromSave(saved);
  }
}

void CellListData::Clear() {
  matrix.clear();
  list.clear();
  rowCount = colCount = cellCount = 0;
  CellListSpecialElementChecklist::Clear();
  hasTimerBombsStartPositions = hasIvy = false;
}

void CellListData::OnCellShellRemoved(CellData*) {
  // Runs after a shell's last layer is gone. With 5 shells at the start and the first one broken,
  // the count falls to 4 and the listener gets 5 - 4 = 1.
  --shellCount;
  onShellCountChange(totalShell - shellCount);
}

void CellListData::OnCellShellPearlRemoved(CellData* cell) {
  --shellPearlCount;
  onShellPearlCountChange(totalShellPearl - shellPearlCount);
  // The pearl is still marked in the cell at this point, and a pearl shell without one frees
  // nothing.
  if (cell->hasPearl) Call(onPearlFreed);
}

bool CellListData::HasNuts() const { return std::ranges::any_of(list, HoldsNut); }

CellList CellListData::GetEnabledCellArray() const {
  // Empty cells are included; what matters is that nothing covers them.
  return CellsWhere(list, [](const CellData* cell) { return cell->enabled && !cell->isCovered(); });
}

CellList CellListData::GetMovableGarbageStartPositions() const {
  return CellsWhere(list, &CellData::hasMovableGarbageStartPosition);
}

CellList CellListData::GetAntilineGarbageStartPositions() const {
  return CellsWhere(list, &CellData::hasAntilineGarbageStartPosition);
}

CellList CellListData::GetBirdStartPosition() const { return CellsWhere(list, &CellData::hasBirdStartPosition); }

CellData* CellListData::FindColorBombCell() const {
  return FirstCell(list, [](const CellData* cell) { return cell->HoldsGem(GemLibrary::ID_COLOR_BOMB); });
}

CellData* CellListData::FindPortalSourceCellForFallOut(const CellData* target) const {
  // If several entrances share the id, the first in the list is taken.
  return FirstCell(
      list, [&](const CellData* cell) { return cell->IsPortalEntrance() && cell->portalID == target->portalID; });
}

CellData* CellListData::FindPortalReceiverCellForFallIn(const CellData* target) const {
  return FirstCell(list,
                   [&](const CellData* cell) { return cell->IsPortalExit() && cell->portalID == target->portalID; });
}

bool CellListData::TestCellHasSource(const CellData* cell) {
  // A gem, a generator or a portal exit is a source in itself, whatever lies above.
  if (cell->enabled && (cell->hasGenerator || cell->gem || cell->IsPortalExit())) return true;
  if (!cell->topCell || cell->topCell->IsPortalEntrance()) return false;
  // Take an empty cell at (2, 3), a hole at (1, 3) and an open generator cell at (0, 3). The hole
  // passes the question up, the generator answers true, and so the cell has a source.
  if (IsFedFromAbove(cell)) return true;
  return cell->enabled && (CanSlideOutOf(cell->topLeftCell) || CanSlideOutOf(cell->topRightCell));
}

bool CellListData::IsAllowsFallInDiagonal(const CellData* cell) {
  if (!cell->topCell || cell->isCovered()) return false;
  // A straight fall goes first: a cell that can be fed from above takes no gem from the side,
  // unless it is a portal exit.
  return cell->IsPortalExit() || !IsFedFromAbove(cell);
}

CellData* CellListData::GetFogGrowth() {
  const CellList fogCells = CellsWhere(list, &CellData::hasFog);
  // Once no cell can be covered, needCreateNewFog goes off and later calls stop here.
  if (!needCreateNewFog || fogCells.empty()) return nullptr;

  // A cell is listed once for each fog cell beside it, so hemmed-in cells fall first.
  CellList simple, special;
  for (const CellData* fog : fogCells) {
    for (CellData* cell : GetNeighborAllowedForFogCells(fog)) {
      // Nuts and bubbles are passed over. Simple gems are preferred, and the others are drawn from
      // only when there is no simple one. A cell beside two fog cells has two entries against one
      // for a cell beside a single fog cell.
      if (HoldsNut(cell) || cell->hasBubble()) continue;
      (cell->HoldsGem(GemLibrary::ID_SIMPLE) ? simple : special).push_back(cell);
    }
  }
  CellData* chosen = QVExtension::QVGetRandomElement(simple.empty() ? special : simple);
  if (!chosen) needCreateNewFog = false;
  return chosen;
}

CellList CellListData::GetNeighborAllowedForFogCells(const CellData* cell) {
  // Fog in a cell that a creature occupies doesn't spread.
  if (cell->mechanics) return {};
  return CellsWhere({cell->leftCell, cell->rightCell, cell->topCell, cell->bottomCell}, CanFogCover);
}

// Judged by the gem that is in the cell now, not by the hasCrystall flag taken from the level; the
// same holds for spheres.
bool CellListData::IsCrystall(const CellData* cell) { return Surroundings::LooksLikeCrystal(cell->gem); }
bool CellListData::IsSphere(const CellData* cell) { return Surroundings::LooksLikeSphere(cell->gem); }
