/*
 * Keeps the labels of the top bar in step with the player's coins and lives, and sends its buttons
 * to the shop and the windows. The owner's Fields binds the parts, then the buttons and the
 * counters are hooked up under the owner. The life timer is separate: it is started by its own
 * call and renews itself.
 */
#include "ui/TopBarControls.h"

#include "app/util/QVExtension.h"
#include "engine/input/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "shop/currency/Coins.h"
#include "shop/currency/MoneyCounters.h"
#include "ui/windows/WindowsManager.h"

void TopBarControls::UpdateLifeTime(Component& owner, const Ref<Label>& label, std::function<void(Vec3 place)> slide) {
  // Comes before the label check, so a call without a label also ends a countdown that was already
  // running.
  owner.CancelCall("UpdateLifeTime");
  if (!label) return;
  const PlayerLifeData& life = UserData::instance().life;
  if (slide) slide(life.isFull() ? kTimerTuckedAway : kTimerInView);
  if (life.isFull()) return label->SetKey("lives-are-full");
  label->SetText(QVExtension::SecondsToTime(life.GetTimeToNextAutoIncrement(), false, true, true));
  // The next tick is booked only while lives are missing, so once they are full the timer must be
  // started again from outside.
  owner.After("UpdateLifeTime", 1, [&owner, label, slide = std::move(slide)] { UpdateLifeTime(owner, label, slide); });
}

void TopBarControls::Fields(FieldList& fields) {
  fields("moneyCountLabel", moneyCountLabel)("lifeCountLabel", lifeCountLabel)("lifeTimeLabel", lifeTimeLabel);
  fields("moneyBtn", moneyBtn)("livesBtn", livesBtn)("settingsBtn", settingsBtn);
}

void TopBarControls::ListenToButtons(Object& owner) const {
  if (moneyBtn) moneyBtn->onClick.Add(&owner, [] { Coins::OfferMore(); });
  if (livesBtn) livesBtn->onClick.Add(&owner, [] { WindowsManager::instance->ShowNoLives(); });
  if (settingsBtn) settingsBtn->onClick.Add(&owner, [] { WindowsManager::instance->ShowSettings(); });
}

// The handlers hold `this`, so the controls must stay at the same address for as long as the
// owner's subscriptions last.
void TopBarControls::FollowCounters(Object& owner) const {
  UserData& user = UserData::instance();
  user.money.onMoneyChange.Add(&owner, [this] { OnMoneyChange(); });
  // ShownCoins depends on the coins in flight, so a landing can change the label when the balance
  // does not.
  CoinsInFlight::onLanded.Add(&owner, [this] { OnMoneyChange(); });
  user.life.onLifesChange.Add(&owner, [this] { OnLifesChange(); });
  OnMoneyChange();
  OnLifesChange();
}

void TopBarControls::OnMoneyChange() const {
  if (moneyCountLabel) moneyCountLabel->SetText(std::to_string(CoinsInFlight::ShownCoins()));
}

void TopBarControls::OnLifesChange() const {
  if (lifeCountLabel) lifeCountLabel->SetText(UserData::instance().life.CountText());
}
