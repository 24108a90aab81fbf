/*
 * Turns presses, drags and clicks on the board into boost shots, selections and swaps. A press
 * notes its cell and point and sets the flags that allow a click or a swap; a drag that makes a
 * swap clears both, and the release handles what is left as a click. Swaps from a drag and from
 * two clicks meet in MakeSwap, which changes the cells after the animation, undoes the change if
 * nothing matched, and counts a move only if something did.
 */
#include "engine/input/Input.h"

#include "base/Service.h"
#include "board/PlayPanel.h"
#include "board/rules/CellSets.h"
#include "board/views/GemsLayer.h"
#include "engine/render/Camera.h"
#include "level/LevelData.h"
#include "level/catalogs/BoostLibrary.h"
#include "levelscene/boosts/BoostItemController.h"
#include "levelscene/hud/LevelUI.h"
#include "mechanics/bubbles/BubblesManager.h"
#include "mechanics/tutorial/TutorialHint.h"
#include "mechanics/tutorial/TutorialLevel.h"
#include "platform/Environment.h"

namespace {

constexpr int kSwapDragDistance = 11;

// Rounds down before the cast, because a cast alone cuts toward zero: a point 0.2 of a cell left
// of the board gives column -1 and not 0.
struct GridPlace {
  explicit GridPlace(Vec2 boardPoint)
      : row(static_cast<int>(std::floor(boardPoint.y / PlayPanel::CELL_HEIGHT))),
        col(static_cast<int>(std::floor(boardPoint.x / PlayPanel::CELL_WIDTH))) {}

  int row, col;
};

// Accepts null, so activeBoost can be passed without a test.
bool IsMovingGemsBoost(const BoostItemController* button) { return button && button->boostData()->isMovingGems(); }

void FollowKey(Key key, bool& held) {
  if (Input::KeyPressed(key)) held = true;
  // Tested second, so a key pressed and released within one frame ends up as not held.
  if (Input::KeyReleased(key)) held = false;
}

}  // namespace

void PlayPanel::OnFrame() {
  FollowKey(Key::LeftControl, isCTRLPressed);
  FollowKey(Key::LeftAlt, isALTPressed);
  FollowKey(Key::LeftShift, isSHIFTPressed);
}

Vec2 PlayPanel::PointerOnBoard() const {
  const Vec2 local = NodeToScreen(node()).Inverse().Apply(Input::pointerPosition());
  // The node's origin is the middle of the first cell and its y axis points up. Half a cell is
  // added and y is flipped, so the local point (0, 0) falls in row 0, column 0, and one cell
  // height below it in row 1.
  return {local.x + CELL_WIDTH / 2.f, CELL_HEIGHT / 2.f - local.y};
}

CellData* PlayPanel::CellAt(Vec2 boardPoint) const {
  const GridPlace place(boardPoint);
  return level->cells.At(place.row, place.col);
}

void PlayPanel::OnPress(bool isPressed) {
  if (isPressed) {
    OnPressDown();
  } else {
    OnPressUp();
  }
}

void PlayPanel::OnPressDown() {
  // Cleared before any test, so a refused press cannot leave a click or swap allowed from an
  // earlier one.
  cellClickAllowed = swapAllowed = false;
  if (!TakesInput()) return;
  onDownPoint = PointerOnBoard();
  onDownCell = CellAt(onDownPoint);
  // The boost is tried before the untouchable test, since ghost fire may be aimed at untouchable
  // cells.
  if (!onDownCell || TryFireBoostAt(onDownCell) || onDownCell->isUntouchable) return;
  cellClickAllowed = true;
  swapAllowed = onDownCell->TestAllowsSwapOutGem();
}

// Returns true when the boost has used up the press. On an untouchable cell that takes ghost fire
// and a cell that is not a body, and the shot then clears the ivy leg instead of making a normal
// hit.
bool PlayPanel::TryFireBoostAt(CellData* cell) {
  if (!activeBoost) return false;
  const BoostLibItem& boost = *activeBoost->boostData();
  if (cell->isUntouchable) {
    if (!boost.isGhostFire() || cell->isMechanicsBody) return false;
    ProcessBoostGhostFireHit(cell, [this, cell] { BlowIvyLeg(cell); });
    return true;
  }
  if (!cell->gem) return false;

  if (boost.isGhostFire() && cell->enabled && !cell->gem->isRune()) {
    ProcessBoostGhostFireHit(cell, [this, cell] { CheckNeedHitCell(cell); });
  } else if (boost.isMovingGems()) {
    ProcessBoostMovingGemsCatching(cell);
  } else if (boost.isLineTransformer()) {
    ProcessBoostTransformToLine(cell);
  } else if (boost.isMagicCross()) {
    ProcessBoostMagicCross(cell);
  } else if (boost.isColorBomb()) {
    ProcessColorBombBoost(cell);
  } else {
    return false;
  }
  return true;
}

void PlayPanel::OnPressUp() {
  if (IsMovingGemsBoost(activeBoost)) return ReleaseMovingGem();
  // The boost has ended while its magnifier is still shown, so the leftover drag is dropped.
  if (!activeBoost && magnifierCursor) {
    movingGemTargetCell = nullptr;
    HideMovingGem();
  }
  swapAllowed = false;
  // The exchange uses up the click even when input is closed, so it cannot count later.
  if (!std::exchange(cellClickAllowed, false) || !TakesInput()) return;
  // Letting go over another cell is not a click.
  if (onDownCell && CellAt(PointerOnBoard()) == onDownCell) ProcessCellClick(onDownCell);
}

void PlayPanel::OnDrag() {
  if (!swapAllowed || !LevelUI::onDrag || !TakesInput()) return;
  const Vec2 point = PointerOnBoard();
  if (IsMovingGemsBoost(activeBoost)) {
    CellData* cell = CellAt(point);
    if (cell && catchedCell && cell != catchedCell) movingGemTargetCell = cell;
    return;
  }
  CellData* target = DragTarget(point);
  // Both flags stay set when there is no usable target, so the same drag can still find one.
  if (!target || !target->TestAllowsSwapOutGem()) return;
  // One press makes at most one swap, and its release no longer counts as a click.
  cellClickAllowed = swapAllowed = false;
  MakeSwap(onDownCell, target);
}

CellData* PlayPanel::DragTarget(Vec2 boardPoint) const {
  const GridPlace place(boardPoint);
  if (std::abs(place.row - onDownCell->row) - std::abs(place.col - onDownCell->col) == 1) return CellAt(boardPoint);

  // Sideways movement is tested first, and y grows downward. A move of (12, 15) picks the right
  // cell although it is longer downward, and (5, -12) picks the top one. At the edge of the board
  // the result may be null.
  const Vec2 moved = boardPoint - onDownPoint;
  if (std::abs(moved.x) >= kSwapDragDistance) return moved.x > 0 ? onDownCell->rightCell : onDownCell->leftCell;
  if (std::abs(moved.y) >= kSwapDragDistance) return moved.y > 0 ? onDownCell->bottomCell : onDownCell->topCell;
  return nullptr;
}

bool PlayPanel::TutorialForbids(const CellData* cell) {
  return TutorialLevel::instance && !TutorialLevel::instance->tutorialComplete && !TutorialLevel::IsTutorialCell(cell);
}

void PlayPanel::ProcessCellClick(CellData* cell) {
  if (cell == selectedCell || (TutorialHint::instance && TutorialForbids(cell))) return;
  // A click beside the selected cell ends here even if that gem cannot be swapped, and the
  // selection then stays. A click farther away moves the selection.
  if (selectedCell && CellSets::ManhattanDistance(selectedCell, cell) == 1) {
    if (cell->TestAllowsSwapOutGem()) MakeSwap(selectedCell, cell);
    return;
  }
  KillSelection();
  TrySelectCell(cell);
}

void PlayPanel::TrySelectCell(CellData* cell) {
  // The transform test stands last because it changes the gem. It is reached only for a gem that
  // could be selected, and a true result uses up the click.
  if (activeBoost || !cell->TestAllowsSwapOutGem() || TryMakeTransformHack(cell->gem)) return;
  selectedCell = cell;
  gemsLayer->VisibleSelection(cell->gem, true);
}

void PlayPanel::KillSelection() {
  // The gem may have lost its view since it was selected, so the view is looked up before the mark
  // is taken off.
  const CellData* cell = std::exchange(selectedCell, nullptr);
  if (cell && ViewOf(cell->gem)) gemsLayer->VisibleSelection(cell->gem, false);
}

bool PlayPanel::TryMakeTransformHack(const GemPtr& gem) {
  if (!Service<Environment>().development) return false;
  const GemLibrary& kinds = *GemLibrary::instance;
  if (isCTRLPressed) {
    // A gem that is not simple stays as it is, but the click still counts as used.
    if (!GemLibrary::IsSimpleItem(gem->libItem)) return true;
    gem->Transform(kinds.colorBombItem(), false);
  } else if (isALTPressed) {
    gem->Transform(kinds.lineItem(), isTransformVertical);
  } else if (isSHIFTPressed) {
    gem->Transform(kinds.bombItem(), false);
  } else {
    return false;
  }
  gemsLayer->ShowTransformation(gem);
  return true;
}

void PlayPanel::MakeSwap(CellData* primaryCell, CellData* secondaryCell) {
  if (specialWin && generatorGemBound && level->IsAllStars()) return;
  for (const CellData* cell : {primaryCell, secondaryCell}) {
    if (!cell->gem || cell->isUntouchable || TutorialForbids(cell)) return;
  }
  PlaySound("gem_change");
  if (!primaryCell->IsNeighbors(secondaryCell)) return;

  AddInteractionLock("MakeSwap");
  KillSelection();
  // Kept by gem and not read from the cells later, because the cells' contents change during the
  // swap.
  const GemPtr moved = primaryCell->gem, other = secondaryCell->gem;
  const auto swapBack = [=, this] {
    // Swapping the same pair again undoes the first exchange. It runs after the return animation,
    // so the cells hold the swapped gems until then.
    GemListData::SwapCellGems(moved, other);
    RemoveInteractionLock("MakeSwap");
  };
  // The swap's match may bring up the tutorial's next bubble, which must stay.
  const auto trySwap = [=, this, bubble = TutorialHint::instance] {
    GemListData::SwapCellGems(moved, other);
    // The cells are given in reverse, since the first gem now lies in the second cell. One lock
    // covers the whole swap and is released once, here or in swapBack.
    if (TryProcessSwapped(moved, other, secondaryCell, primaryCell)) {
      CountMove();
      if (bubble) bubble->Hide();
      RemoveInteractionLock("MakeSwap");
    } else {
      level->cells.needCreateNewFog = false;
      gemsLayer->AnimateSwap(moved, other, swapBack, true, 0);
    }
  };
  gemsLayer->AnimateSwap(moved, other, trySwap, false, 0);
}

void PlayPanel::CountMove() {
  level->IncrementAppearInterval();
  // Set before DecrementTimerBomb is called below, and on levels without a move limit too.
  needDecrimentTimerBombs = level->hasTimerBombs();
  if (IsMoveLevel()) {
    level->DecrementTurnCount(1);
    DecrementTimerBomb();
  }
  // Counts moves on every level, while the remaining turns go down only on move levels.
  ++level->turnsCount;
  needSave = bNeedActivateChameleons = bCanMakeTornado = true;
  isProcessesDone = false;
  AskForBubbleMatchCheck(true);
  UpdateTornadoCounters();
}

void PlayPanel::AskForBubbleMatchCheck(bool needed) {
  if (bubblesManager) bubblesManager->isMatchCheckNeeded = needed;
}
