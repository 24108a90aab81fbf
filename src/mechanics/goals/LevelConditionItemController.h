#pragma once

#include "engine/scene/Node.h"
#include "level/LevelTypes.h"

class Label;
class Sprite;

// One goal on a result window: its icon, the number it asked for and whether it was met. It is filled once and
// follows nothing.
class LevelConditionItemController : public Component {
public:
  static constexpr char kTemplate[] = "Windows/Level/GoalRow";
  static constexpr char kMet[] = "check01_01", kNotMet[] = "check01_02";

  void Fields(FieldList& fields) override;

  // Without a goal, the row of the score.
  void Load(ConditionPtr goal, const LevelData& level);
  float GetWidth() const;
  float GetHeight() const;

  const ConditionPtr& condition() const { return shown; }

  Ref<Sprite> sprite, completeSprite;
  Ref<Label> label;
  int value = 0;

private:
  ConditionPtr shown;
};
