#pragma once

#include "engine/scene/Node.h"

class Label;

// Keeps the player's coins on a label.
class MoneyCountController : public Component {
public:
  void Fields(FieldList& fields) override;
  void RefreshMoneyCountLabel();

  Ref<Label> moneyCount;

protected:
  void OnFirstFrame() override;
};

// The same, with a button that opens the bank.
class MoneyPanelController : public Component {
public:
  void Fields(FieldList& fields) override;
  void OnMoneyChange();

  Ref<Node> moneyBtn;
  Ref<Label> moneyCountLabel;

protected:
  void OnFirstFrame() override;

private:
  void OnMoneyClick();
};
