/*
 * Keeps two kinds of counter equal to the balance less the coins still in flight. Both refresh on
 * a change of the balance and on a landing, since either one alters that difference. With a
 * balance of 130 and 30 coins in flight they show 100, and 130 once the 30 have landed.
 */
#include "shop/currency/MoneyCounters.h"

#include "engine/input/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "shop/currency/Coins.h"

REGISTER_COMPONENT(MoneyCountController);
REGISTER_COMPONENT(MoneyPanelController);

// Launch raises no event, so coins launched after a counter has refreshed stay in its number until
// the next refresh.
int CoinsInFlight::ShownCoins() { return UserData::instance().money.coins() - count; }

void CoinsInFlight::Land(int coins) {
  // The count drops before the event goes out, because the listeners read it for their new number.
  count -= coins;
  onLanded();
}

void MoneyCountController::Fields(FieldList& fields) { fields("moneyCount", moneyCount); }

void MoneyCountController::OnFirstFrame() {
  UserData::instance().money.onMoneyChange.Add(this, &MoneyCountController::RefreshMoneyCountLabel);
  CoinsInFlight::onLanded.Add(this, &MoneyCountController::RefreshMoneyCountLabel);
  // The events tell only of later changes, so the first number is set here.
  RefreshMoneyCountLabel();
}

void MoneyCountController::RefreshMoneyCountLabel() {
  moneyCount->SetText(std::to_string(CoinsInFlight::ShownCoins()));
}

void MoneyPanelController::Fields(FieldList& fields) {
  fields("moneyBtn", moneyBtn)("moneyCountLabel", moneyCountLabel);
}

void MoneyPanelController::OnFirstFrame() {
  UserData::instance().money.onMoneyChange.Add(this, &MoneyPanelController::OnMoneyChange);
  CoinsInFlight::onLanded.Add(this, &MoneyPanelController::OnMoneyChange);
  OnMoneyChange();
  moneyBtn->Get<Collider>().OnPressDown(this, &MoneyPanelController::OnMoneyClick);
}

void MoneyPanelController::OnMoneyChange() { moneyCountLabel->SetText(std::to_string(CoinsInFlight::ShownCoins())); }

void MoneyPanelController::OnMoneyClick() { Coins::OfferMore(); }
