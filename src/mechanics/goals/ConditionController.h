#pragma once

#include "engine/scene/Node.h"

class Label;
class Sprite;

// The view of one goal counter: an icon with "3/12", or with a plain number.
class ConditionController : public Component {
public:
  void Fields(FieldList& fields) override;

  void SetIcon(std::string iconName);
  void SetTotalValue(int value);
  void SetCurrentValue(int value, bool withTotalValue);
  void UpdateCount() { SetCurrentValue(currentValue, false); }

  Ref<Sprite> icon;
  int currentValue = 0, totalValue = 0;

private:
  void ShowFraction();

  Ref<Label> label;
};
