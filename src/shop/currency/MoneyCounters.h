#pragma once

#include "base/Event.h"
#include "engine/scene/Node.h"

class Label;

// Coins that are paid already but still shown flying to the counter. The counters leave them out until they land, so
// the player sees the count rise as they arrive.
class CoinsInFlight {
public:
  static int Count() { return count; }
  // The player's coins as a counter shows them.
  static int ShownCoins();
  static void Launch(int coins) { count += coins; }
  static void Land(int coins);

  static inline Event<> onLanded;

private:
  static inline int count = 0;
};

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
