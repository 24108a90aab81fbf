/*
 * Keeps one cell's stack of elements together with the flags and layer pointers that are read from
 * it. Load builds the stack from the level record, and RestoreFromSave replaces it with a saved
 * one; both then derive the changing flags anew. Between those, the add, remove and transform
 * methods change the stack and its flag or pointer in the same call, because readers consult the
 * flags and pointers without searching the stack. When the last shell layer goes, a callback tells
 * the owner.
 */
#include "level/grid/CellData.h"

#include <algorithm>
#include <cmath>

#include "base/Lists.h"
#include "base/Log.h"
#include "level/LevelDataSaver.h"
#include "level/Surroundings.h"
#include "level/records/CellRecords.h"

using Elements = CellElementLibrary;

CellData::CellData(int cellRow, int cellCol, Callback onShellRemoved, Callback onShellPearlRemoved)
    : row(cellRow),
      col(cellCol),
      OnShellRemoved(std::move(onShellRemoved)),
      OnShellPearlRemoved(std::move(onShellPearlRemoved)) {}

// Meant to run once for a cell, as the elements are appended to the stack. The eight neighbour
// links must be set by then, since their values are copied into the neighbours list at the end.
void CellData::Load(const FieldCellStruct& source) {
  enabled = true;
  for (const int id : source.elements) AddElement(id);

  hasGenerator = HasElement(Elements::ID_GENERATOR);
  hasFloor = HasElement(Elements::ID_FLOOR);
  hasRuneReceiver = HasElement(Elements::ID_RUNE_RECEIVER);
  hasPortalColorConverter = HasElement(Elements::ID_PORTAL_COLOR_CONVERTER);
  hasMovableGarbageStartPosition = HasElement(Elements::ID_MOVABLE_GARBAGE_START_POSITION);
  hasAntilineGarbageStartPosition = HasElement(Elements::ID_ANTILINE_GARBAGE_START_POSITION);
  hasBirdStartPosition = HasElement(Elements::ID_BIRD_START_POSITION);
  hasTimerBombStartPosition = HasElement(Elements::ID_TIMER_BOMB_START_POSITION);
  hasIvy = HasElement(Elements::ID_IVY);
  hasGood = HasElement(Elements::ID_GOOD);
  hasBad = HasElement(Elements::ID_BAD);
  hasSphere = HasElement(Elements::ID_SPHERE);
  hasCrystall = HasElement(Elements::ID_CRYSTALL);
  hasPearl = HasElement(Elements::ID_PEARL);
  UpdateShellPearl();
  UpdateChangingElements();

  // A portal record with id 0 counts as no portal.
  hasPortal = source.portal && source.portal->id != 0;
  if (hasPortal) {
    hasPortalInput = source.portal->isInput;
    portalID = source.portal->id;
  }
  if (source.colorShell) shellColor = ColorLibrary::instance->GetItem(source.colorShell->color);
  neighbors = {topCell, topRightCell, rightCell, bottomRightCell, bottomCell, bottomLeftCell, leftCell, topLeftCell};
}

// Flags that Load alone sets, such as hasGenerator and hasFloor, keep their values. The cell comes
// out without a gem.
void CellData::RestoreFromSave(const CellDataSaver& data) {
  elements = data.elements;
  UpdateChangingElements();
  gem = nullptr;
}

// What an undo brings back. Pearls and their shells are not among it.
void CellData::UpdateChangingElements() {
  // These are read from the stack alone, so the same code serves a fresh load and a restored save.
  hasFetter = HasElement(Elements::ID_FETTER);
  hasFog = HasElement(Elements::ID_FOG);
  hasTornado = HasElement(Elements::ID_TORNADO);
  hasChameleon = HasElement(Elements::ID_CHAMELEON);
  UpdateShell();
  UpdateBlock();
  UpdateRavel();
}

bool CellData::HasElement(int elementId) const {
  return std::ranges::find(elements, elementId, &CellElementLibItem::id) != elements.end();
}

// The first element of the family wins, and null means that the stack has none.
ElementPtr CellData::FindElement(bool (CellElementLibItem::*isOfFamily)() const) const {
  const auto found = std::ranges::find_if(elements, isOfFamily);
  return found == elements.end() ? nullptr : *found;
}

void CellData::UpdateShell() { shell = FindElement(&CellElementLibItem::isShell); }
void CellData::UpdateShellPearl() { shellPearl = FindElement(&CellElementLibItem::isShellPearl); }
void CellData::UpdateBlock() { block = FindElement(&CellElementLibItem::isBlock); }
void CellData::UpdateRavel() { ravel = FindElement(&CellElementLibItem::isRavel); }

void CellData::AddElement(int elementId) {
  // An unknown id is logged and left out, so one bad entry doesn't stop the cell from loading.
  if (ElementPtr element = Elements::instance->GetItem(elementId)) {
    elements.push_back(std::move(element));
  } else {
    Log::Warning("The cell at row {}, column {} has the unknown element {}", row, col, elementId);
  }
}

void CellData::RemoveElement(int elementId) {
  // One entry at most is taken out, and an id that is not in the stack changes nothing.
  const auto found = std::ranges::find(elements, elementId, &CellElementLibItem::id);
  if (found != elements.end()) elements.erase(found);
}

void CellData::RemoveFetter() {
  // The element has to go along with the flag; left in the stack, it would set the flag again at
  // the next UpdateChangingElements.
  RemoveElement(Elements::ID_FETTER);
  hasFetter = false;
}

void CellData::RemovePearl() {
  RemoveElement(Elements::ID_PEARL);
  hasPearl = false;
}

void CellData::RemoveFog() {
  RemoveElement(Elements::ID_FOG);
  hasFog = false;
}

void CellData::AddFog() {
  AddElement(Elements::ID_FOG);
  hasFog = true;
}

void CellData::RemoveTornado() {
  RemoveElement(Elements::ID_TORNADO);
  hasTornado = false;
}

void CellData::AddTornado() {
  AddElement(Elements::ID_TORNADO);
  hasTornado = true;
}

// The layer must not be null. It is a reference to the cell's own pointer, so the caller sees the
// result there: the next layer, now at the end of the stack, or null after the last. A block of
// two layers thus needs two calls.
void CellData::TakeLayerOff(ElementPtr& layer) {
  RemoveElement(layer->id);
  layer = Elements::instance->GetItem(layer->nextCellElement);
  if (layer) elements.push_back(layer);
}

void CellData::TransformShell() {
  if (!shell) return;
  TakeLayerOff(shell);
  // The sound depends on what is left after the removal: one for a shell with a further layer, the
  // other when none remains.
  Surroundings::PlaySound(shell ? "shell_2_ice" : "shell_1_glass");
  if (!shell) Call(OnShellRemoved, this);
}

void CellData::TransformShellPearl() {
  if (!shellPearl) return;
  TakeLayerOff(shellPearl);
  // The pearl itself stays, so the listener can still read hasPearl.
  if (!shellPearl) Call(OnShellPearlRemoved, this);
}

void CellData::TransformBlock() {
  // No callback follows, so a caller that counts blocks has to compare before and after. The same
  // goes for ravels.
  if (block) TakeLayerOff(block);
}

void CellData::TransformRavel() {
  if (ravel) TakeLayerOff(ravel);
}

CellData* CellData::GetAdjacentCell(int rowDelata, int colDelta) const {
  // The row step is tested first: (-1, 1) answers the cell above, not the diagonal one, and (0, 2)
  // answers null.
  if (rowDelata == -1) return topCell;
  if (rowDelata == 1) return bottomCell;
  if (colDelta == -1) return leftCell;
  if (colDelta == 1) return rightCell;
  return nullptr;
}

// The list is a copy and may contain nulls at the border, which callers have to skip.
CellList CellData::GetNeighborsList(bool withSelf) {
  CellList list = neighbors;
  if (withSelf) list.push_back(this);
  return list;
}

// Diagonal cells count too. The null test matters because a border cell's list contains nulls,
// which would match a null argument.
bool CellData::IsNeighbors(const CellData* cell) const { return cell && Contains(neighbors, cell); }

float CellData::GetNormalDistance(const CellData* startCell, const CellData* targetCell) {
  // From (1, 1) to (4, 5) the steps are 3 and 4, which gives a distance of 5.
  const int rows = targetCell->row - startCell->row, cols = targetCell->col - startCell->col;
  return std::sqrt(static_cast<float>(rows * rows + cols * cols));
}
