#include "map/hud/TopBar.h"

#include "app/native/NetworkChecker.h"
#include "app/util/QVExtension.h"
#include "engine/input/Collider.h"
#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(TopBar);

void TopBar::Fields(FieldList& fields) {
  fields("moneyCountLabel", moneyCountLabel)("lifeCountLabel", lifeCountLabel)("lifeTimeLabel", lifeTimeLabel);
  fields("moneyBtn", moneyBtn)("livesBtn", livesBtn)("settingsBtn", settingsBtn)("timerSlide", timerSlide);
}

void TopBar::OnFirstFrame() {
  if (moneyBtn) moneyBtn->onClick.Add(this, OnMoneyClick);
  if (livesBtn) livesBtn->onClick.Add(this, OnLivesClick);
  if (settingsBtn) settingsBtn->onClick.Add(this, OnSettingsClick);
  UserData::instance().money.onMoneyChange.Add(this, &TopBar::OnMoneyChange);
  UserData::instance().life.onLifesChange.Add(this, &TopBar::OnLifesChange);
  OnMoneyChange();
  OnLifesChange();
}

void TopBar::OnMoneyChange() {
  if (moneyCountLabel) moneyCountLabel->SetText(std::to_string(UserData::instance().money.coins()));
}

void TopBar::OnLifesChange() {
  const PlayerLifeData& life = UserData::instance().life;
  if (lifeCountLabel) lifeCountLabel->SetText(fmt::format("{}/{}", life.count, life.maxCount()));
  UpdateLifeTime();
}

void TopBar::UpdateLifeTime() {
  constexpr Vec3 kTuckedAway{100, 70, 0}, kInView{100, 0, 0};
  CancelCall("UpdateLifeTime");
  if (!lifeTimeLabel) return;
  const PlayerLifeData& life = UserData::instance().life;
  if (const Vec3 place = life.isFull() ? kTuckedAway : kInView; timerSlide && timerSlide->to != place) {
    timerSlide->from = timerSlide->value();
    timerSlide->to = place;
    timerSlide->Restart();
  }
  if (life.isFull()) {
    lifeTimeLabel->SetKey("lives-are-full");
    return;
  }
  lifeTimeLabel->SetText(QVExtension::SecondsToTime(life.GetTimeToNextAutoIncrement(), false, true, true));
  After("UpdateLifeTime", 1, [this] { UpdateLifeTime(); });
}

void TopBar::OnMoneyClick() {
  NetworkChecker::CheckConnection([] { WindowsManager::instance->ShowBank(); });
}

void TopBar::OnLivesClick() { WindowsManager::instance->ShowNoLives(); }

void TopBar::OnSettingsClick() { WindowsManager::instance->ShowSettings(); }
