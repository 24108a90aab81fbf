#pragma once

#include <functional>
#include <vector>

#include "base/Ref.h"
#include "level/LevelTypes.h"
#include "level/catalogs/CellElementLibrary.h"
#include "level/gems/GemData.h"

class IMechanics;
struct CellDataSaver;
struct FieldCellStruct;

// One position of the board. Row 0 is the top. A position that the level has no record for is a hole: it is not
// `enabled`, and gems fall through it.
class CellData {
public:
  using Callback = std::function<void(CellData*)>;

  CellData(int cellRow, int cellCol, Callback onShellRemoved, Callback onShellPearlRemoved);
  CellData(const CellData&) = delete;
  CellData& operator=(const CellData&) = delete;

  const int row, col;
  bool enabled = false;
  GemPtr gem;         // Whoever places a gem also sets its `cell`.
  int lockCount = 0;  // Pending board operations; the cell refills only at 0.
  float lastGemFallSpeed = 0;

  // Null at the border.
  CellData *topCell = nullptr, *topRightCell = nullptr, *rightCell = nullptr, *bottomRightCell = nullptr;
  CellData *bottomCell = nullptr, *bottomLeftCell = nullptr, *leftCell = nullptr, *topLeftCell = nullptr;
  CellList neighbors;  // Those eight in that order, nulls kept; empty for a hole.

  bool hasPortal = false, hasPortalInput = false, hasPortalColorConverter = false;
  int portalID = 0;
  CellData* bottomPortalCell = nullptr;  // On an entrance: its exit.
  CellData* topPortalCell = nullptr;     // On an exit: its entrance.
  // Gems fall into an entrance and come out of the exit of the same id.
  bool IsPortalEntrance() const { return hasPortal && hasPortalInput; }
  bool IsPortalExit() const { return hasPortal && !hasPortalInput; }

  // The stack, and the layer of each family that is in it.
  std::vector<ElementPtr> elements;
  ElementPtr shell, shellPearl, block, ravel;
  ColorPtr shellColor;

  bool hasGenerator = false, hasFloor = false, hasFetter = false, hasFog = false, hasTornado = false;
  bool hasChameleon = false, hasRuneReceiver = false, hasPearl = false;
  bool hasIvy = false, hasGood = false, hasBad = false, hasSphere = false, hasCrystall = false;
  bool hasMovableGarbageStartPosition = false, hasAntilineGarbageStartPosition = false;
  bool hasBirdStartPosition = false, hasTimerBombStartPosition = false, hasBubbleStartPosition = false;

  // These belong to the board and its creatures.
  Ref<IMechanics> mechanics;     // The creature that occupies the cell.
  bool isMechanicsBody = false;  // A creature's body covers it.
  bool isNoExist = false;        // A pet has taken it over.
  bool isUntouchable = false;    // Presses and swaps ignore it.
  bool hitLock = false;          // Matches treat it as fettered.

  void Load(const FieldCellStruct& source);
  void RestoreFromSave(const CellDataSaver& data);

  bool HasElement(int elementId) const;
  // A block, fog, a tornado or a ravel fills the cell in place of a gem.
  bool isCovered() const { return block || hasFog || hasTornado || ravel; }

  // All false for an empty cell.
  bool HoldsGem(int kindId) const { return gem && gem->kindId() == kindId; }
  bool hasBubble() const { return HoldsGem(GemLibrary::ID_BUBBLE); }
  bool hasMovableGarbageGem() const { return HoldsGem(GemLibrary::ID_MOVABLE_GARBAGE); }
  bool hasAntilineGarbageGem() const { return HoldsGem(GemLibrary::ID_ANTILINE_GARBAGE); }
  bool hasBirdGem() const { return HoldsGem(GemLibrary::ID_BIRD); }
  bool hasTimerBomb() const { return HoldsGem(GemLibrary::ID_TIMER_BOMB); }
  bool TestAllowsSwapOutGem() const { return gem && !hasFetter; }
  // The gems' own `cell` is the caller's business.
  void SwapGemWith(CellData* other) { gem.swap(other->gem); }

  // A floor stops a fall but not a slide.
  bool IsAllowsVerticalFallOut() const { return !enabled || (!hasFloor && IsAllowsVerticalFallIn()); }
  bool IsAllowsDiagonalFallOut() const { return IsAllowsVerticalFallIn(); }
  bool IsAllowsVerticalFallIn() const { return !enabled || (!hasFetter && !isCovered()); }

  void RemoveFetter();
  void RemovePearl();
  void RemoveFog();
  void AddFog();
  void RemoveTornado();
  void AddTornado();
  // Each takes one layer off, and does nothing on a cell without that family.
  void TransformShell();
  void TransformShellPearl();
  void TransformBlock();
  void TransformRavel();
  // Each finds its family's layer in the stack again.
  void UpdateShell();
  void UpdateShellPearl();
  void UpdateBlock();
  void UpdateRavel();

  // One step up or down, or else left or right; otherwise null.
  CellData* GetAdjacentCell(int rowDelata, int colDelta) const;
  CellList GetNeighborsList(bool withSelf);
  bool IsNeighbors(const CellData* cell) const;
  static float GetNormalDistance(const CellData* startCell, const CellData* targetCell);

private:
  ElementPtr FindElement(bool (CellElementLibItem::*isOfFamily)() const) const;
  void AddElement(int elementId);
  void RemoveElement(int elementId);
  void TakeLayerOff(ElementPtr& layer);
  void UpdateChangingElements();

  Callback OnShellRemoved, OnShellPearlRemoved;
};
