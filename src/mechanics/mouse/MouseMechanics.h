#pragma once

#include "level/LevelTypes.h"
#include "mechanics/IMechanics.h"

class MouseMechanicsCheese;
class MouseView;
class PositionTween;

// A mouse runs to the right over emptied cells, and leaves the board when it reaches the cheese at the end of its row.
// It holds the board from the first cell that it reserves until it stands still or has been counted.
class MouseMechanics : public IMechanics {
public:
  static constexpr float WAITING_TIME_BEFORE_DESTROY = 0.5f;

  void Load(CellData* cellData);

  bool CanMoveRight() const;
  bool IsCheckingLastCell() const;
  bool IsOnLastCell() const;
  bool IsOnFirstCell() const;

  CellData* mouseCell = nullptr;

protected:
  void OnFirstFrame() override;
  void OnFrame() override { TryMoveRight(); }

private:
  void StartCheckCanMoveRight(CellData* hittingCell);
  void CheckCanMoveRight();
  bool IsWayClear() const;
  void TryMoveRight();
  void DoStep();
  void Stop();
  void BlowMouseGem();
  void TakeCell();
  void LeaveCell();
  void ReleaseBoard();

  CellData* checkingCell = nullptr;  // The farthest cell reserved.
  Ref<MouseMechanicsCheese> cheese;
  Ref<MouseView> mouseView;
  Ref<PositionTween> animator;
  bool holdsBoard = false;
};
