/*
 * Walks the cells of a grid once and gathers flags and id sets in static members. Building an
 * instance therefore replaces the results of the one before, and destroying it leaves them
 * readable. Each cell adds to what earlier cells set, so the reset has to come first.
 */
#include "level/grid/CellListSpecialElementChecklist.h"

#include "level/grid/CellData.h"

namespace {

// Tells whether there was a layer to note.
bool NoteLayers(std::set<int>& ids, ElementPtr layer) {
  // An id already in the set ends the walk, because the call that added it followed the chain
  // below it too: with {2, 1} noted, 3 over 2 over 1 adds 3 and stops at 2. The answer is still
  // true then.
  if (!layer) return false;
  while (layer && ids.insert(layer->id).second) layer = CellElementLibrary::instance->GetItem(layer->nextCellElement);
  return true;
}

}  // namespace

CellListSpecialElementChecklist::CellListSpecialElementChecklist(const CellList& cells) {
  Clear();
  // Clear leaves these three alone, so without this line they would carry over from the previous
  // grid.
  hasPearlShell = hasPearl = hasChameleon = false;
  for (const CellData* cell : cells) Note(*cell);
}

void CellListSpecialElementChecklist::Clear() {
  for (std::set<int>* ids : {&blockDict, &shellDict, &shellPearlDict, &coloredShellLibItemDict, &shellColorDict}) {
    ids->clear();
  }
  hasBlock = hasFloor = hasShell = hasFetter = hasPortal = hasFog = hasTornado = false;
  hasColoredShell = hasRuneReciever = hasPortalConverter = false;
}

void CellListSpecialElementChecklist::Note(const CellData& cell) {
  // `|=` evaluates its right side even when the flag is already set; a short-circuiting `||` would
  // lose the layers of later cells.
  hasBlock |= NoteLayers(blockDict, cell.block);
  hasPearlShell |= NoteLayers(shellPearlDict, cell.shellPearl);
  // A coloured shell does not raise hasShell. A cell without a shell takes the other branch, where
  // NoteLayers answers false.
  if (cell.shell && cell.shell->isColored()) {
    hasColoredShell |= NoteLayers(coloredShellLibItemDict, cell.shell);
    if (cell.shellColor) shellColorDict.insert(cell.shellColor->id);
  } else {
    hasShell |= NoteLayers(shellDict, cell.shell);
  }
  hasFloor |= cell.hasFloor;
  hasFetter |= cell.hasFetter;
  hasPortal |= cell.hasPortal;
  hasFog |= cell.hasFog;
  hasTornado |= cell.hasTornado;
  hasPearl |= cell.hasPearl;
  hasRuneReciever |= cell.hasRuneReceiver;
  hasPortalConverter |= cell.hasPortalColorConverter;
  hasChameleon |= cell.hasChameleon;
}
