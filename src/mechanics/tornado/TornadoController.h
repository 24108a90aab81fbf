#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

class CellView;

// Every few moves a tornado turns the gems and the fog around its cell one place clockwise. It must stay at its
// address while it turns.
class TornadoController {
public:
  TornadoController(CellData* centCell, Action onRotationDoneCallback);

  void SetCenterCell(CellData* centCell);
  void SetCounters(int period, int delay);
  // The period counter, then the delay counter.
  std::array<int, 2> GetValuesForSave() const { return {tornadoPeriodCounter, tornadoDelayCounter}; }

  // Counts one move.
  void UpdateCounters();
  bool CanMakeAction() const;
  // If a turn is due, makes it and reports its end exactly once: at once when nothing can move.
  void DoTornadoAction();

  void UpdateCounterText();
  std::string FormTornadoCounterText() const;

private:
  // What one cell of the ring hands on to the next.
  struct Passenger {
    CellData *from, *to;
    GemPtr gem;  // Null for fog.
    Ref<Node> picture;
  };

  void BoardPassengers();
  float RingRadius() const;
  Task Turn();
  Task MoveStraight(std::vector<Vec2> targets);
  Task Circle();
  void ShiftModel();
  void EndTurn();

  int tornadoPeriodCounter = 0;  // Moves since the last turn.
  int tornadoDelayCounter = 0;   // Moves before the first turn; -1 afterwards.
  CellData* centerCell = nullptr;
  Ref<CellView> centerCellView;
  Vec2 centerPoint{0};
  std::vector<Passenger> passengers;  // Clockwise from the top.
  Action OnRotationDoneCallback;
};
