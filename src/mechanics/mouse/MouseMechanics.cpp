/*
 * Drives a mouse rightwards along its row in two stages. A hit completed in the row reserves free
 * cells ahead by locking them, and the check on each frame then steps through them, one tween at a
 * time. `mouseCell` is where the mouse stands and `checkingCell` is where the reservation ends, so
 * the two are equal when there is nowhere left to run. A step hands the cell over at once, but the
 * cell left behind keeps its lock until the picture has arrived. Reaching the last cell leads,
 * after a short wait, to the mouse being counted and destroyed.
 */
#include "mechanics/mouse/MouseMechanics.h"

#include "app/motion/sk2dCameraZoomResizer.h"
#include "board/PlayPanel.h"
#include "board/views/BoardSpace.h"
#include "board/views/CellsLayer.h"
#include "engine/motion/Tween.h"
#include "level/LevelData.h"
#include "mechanics/mouse/MouseView.h"

namespace {

constexpr char kLock[] = "MouseMechanics";

bool EndsRow(const CellData* cell) { return !cell->rightCell || !cell->rightCell->enabled; }

}  // namespace

void MouseMechanics::Load(CellData* cellData) {
  PlayPanel& board = *PlayPanel::instance;
  mouseCell = checkingCell = cellData;
  cheese = MouseMechanicsCheese::Create(cellData);
  board.level->mouseMechanicsConditionData.IncreaseGoalCount();
  board.onHitCellComplete.Add(this, &MouseMechanics::StartCheckCanMoveRight);
  board.mouseMechanicsList.emplace_back(this);
  TakeCell();
  // The starting cell gets the same lock as a reserved one, so Stop can release each cell left
  // behind in the same way.
  ++mouseCell->lockCount;
  board.node().GetOrAdd<sk2dCameraZoomResizer>();  // Makes room for the cheese on an upright screen.
}

void MouseMechanics::OnFirstFrame() {
  Node& picture = Instantiate("Mechanics/mouse", &PlayPanel::instance->cellsLayer->node());
  picture.MoveTo(BoardSpace::At(mouseCell));
  mouseView = picture.Get<MouseView>();
  animator = picture.Get<PositionTween>();
  PlayPanel::instance->level->gems.RemoveGem(mouseCell->gem);
}

bool MouseMechanics::CanMoveRight() const {
  // Looks ahead from the end of the reservation, not from the mouse, so a hit during a run can
  // lengthen the run.
  const CellData* next = checkingCell->rightCell;
  return next && !next->gem && !next->block && !next->hasFog && !next->ravel && !next->mechanics;
}

bool MouseMechanics::IsCheckingLastCell() const { return EndsRow(checkingCell); }
bool MouseMechanics::IsOnLastCell() const { return EndsRow(mouseCell); }
bool MouseMechanics::IsOnFirstCell() const { return !mouseCell->leftCell; }

// A refill is no hit: a match below that drains the row does not send the mouse on.
void MouseMechanics::StartCheckCanMoveRight(CellData* hittingCell) {
  if (hittingCell->row == mouseCell->row && !PlayPanel::instance->reportsNoHit) CheckCanMoveRight();
}

// A reserved cell stays locked, and so does not refill, until the mouse has passed it.
void MouseMechanics::CheckCanMoveRight() {
  // With the mouse on column 2, columns 3 and 4 free and a gem on 5, this locks 3 and 4 and stops.
  // A later hit resumes from 4.
  while (!IsCheckingLastCell() && CanMoveRight()) {
    // Taken once per run, however many cells are reserved, to match the single release in
    // ReleaseBoard.
    if (!std::exchange(holdsBoard, true)) PlayPanel::instance->AddInteractionLock(kLock);
    checkingCell = checkingCell->rightCell;
    ++checkingCell->lockCount;
  }
}

// Nothing but the mouse's own reservation holds the next cell.
bool MouseMechanics::IsWayClear() const { return mouseCell != checkingCell && mouseCell->rightCell->lockCount <= 1; }

void MouseMechanics::TryMoveRight() {
  // A step must finish first: Stop unlocks the cell to the left of `mouseCell`, so moving on early
  // would leave the wrong cell locked.
  if (IsWayClear() && !animator->enabled()) DoStep();
}

void MouseMechanics::DoStep() {
  mouseView->SetRun();
  // LeaveCell and TakeCell both work on `mouseCell`, so the old cell has to be cleared before the
  // pointer moves.
  LeaveCell();
  mouseCell = mouseCell->rightCell;
  TakeCell();
  animator->from = animator->value();
  animator->to = BoardSpace::At(mouseCell, animator->from.z);
  animator->onFinished.Set(this, &MouseMechanics::Stop);
  animator->Restart();
}

void MouseMechanics::Stop() {
  if (!IsOnFirstCell()) {
    // The lock goes first, because a locked cell does not refill.
    --mouseCell->leftCell->lockCount;
    if (!mouseCell->leftCell->hasTornado) PlayPanel::instance->ProcessCellFillIn(mouseCell->leftCell);
  }
  if (IsOnLastCell()) {
    mouseView->SetTakeCheese();
    After(WAITING_TIME_BEFORE_DESTROY, [this] { BlowMouseGem(); });
    // The board stays held through the wait; BlowMouseGem releases it.
    return;
  }
  // The running pose is kept between steps. If another lock holds the next reserved cell, the
  // mouse idles but keeps the board.
  if (!IsWayClear()) mouseView->SetIdle();
  if (mouseCell == checkingCell) ReleaseBoard();
}

void MouseMechanics::BlowMouseGem() {
  PlayPanel& board = *PlayPanel::instance;
  // The event and the list both refer to this mouse, so both must let go of it before it is
  // destroyed.
  board.onHitCellComplete.Remove(this);
  std::erase(board.mouseMechanicsList, this);
  cheese->Remove();
  mouseView->Remove();
  board.level->mouseMechanicsConditionData.IncreaseCollectedCount();
  LeaveCell();
  --mouseCell->lockCount;
  board.BlowMechanicsBody(mouseCell);
  DestroyNow(this);
  ReleaseBoard();
}

void MouseMechanics::TakeCell() {
  mouseCell->mechanics = this;
  mouseCell->isMechanicsBody = mouseCell->isUntouchable = mouseCell->hasFetter = true;
}

void MouseMechanics::LeaveCell() {
  mouseCell->mechanics = nullptr;
  mouseCell->isMechanicsBody = mouseCell->isUntouchable = mouseCell->hasFetter = false;
  mouseCell->gem = nullptr;
}

void MouseMechanics::ReleaseBoard() {
  holdsBoard = false;
  PlayPanel::instance->RemoveInteractionLock(kLock);
}
