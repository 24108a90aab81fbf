#pragma once

#include "engine/scene/Node.h"

class Label;
class Slider;

// Shows the moves or the seconds that are left.
class RestrictionPanelController : public Component {
public:
  void Fields(FieldList& fields) override;

  void UpdateMoveCount(int moveCountLeft);
  void UpdateTime();
  // Seconds were added, perhaps after the count had stopped at 0.
  void ForcedUpdateTime();

protected:
  void OnEnable() override { Refresh(); }
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void Refresh();
  void ShowCount(int count);

  Ref<Label> labelTitle, labelCount;
  Ref<Slider> progress;
  float progressValue = 0;  // What the slider glides to.
};
