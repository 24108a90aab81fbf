#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Screen.h"
#include "engine/scene/Node.h"
#include "mechanics/goals/ConditionItems.h"

class Grid;

// The goals panel of one HUD layout. It loads on its first frame.
class ConditionsPanelController : public Component {
public:
  // The counters of the living panel of each orientation, the score first. Whatever flies to a goal finds it here:
  // a counter's node is named after its icon.
  static inline std::map<ScreenOrientation, ConditionItemList> panel;

  void Fields(FieldList& fields) override;
  void Load(LevelData& levelData);

  ConditionItemList items;

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  ConditionItemList CreateItems() const;
  void FitGrid();

  Ref<Grid> conditionsGrid;
  Vec2 room{0};  // What the counters must fit into; many of them are drawn smaller.
  Ref<LevelData> level;
};
