#pragma once

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

// The pearl under a cell's shell. Once it is laid bare it holds the cell and the board until it has flown to the goals
// panel.
class PearlController : public Component {
public:
  void SetCell(CellData* cl) { cell = cl; }
  void AddPearl();
  void BeginAnim();

private:
  void OnAnimPearlDone();
  void LaunchPearlFlyer();
  void OnFlyerLand();

  Ref<Node> pearlSpriteGO;
  CellData* cell = nullptr;
};
