#include "levelscene/bonus/BonusUI.h"

#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(BonusUI);
REGISTER_COMPONENT(BonusMagic);

namespace {

constexpr Vec3 kPortraitButtonsShift{-220, -200, 0};

}  // namespace

void BonusUI::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("back", back)("settingsBtn", settingsBtn)("backBtn", backBtn)("moneyBtn", moneyBtn)("livesBtn", livesBtn);
  fields("moneyCountLabel", moneyCountLabel)("lifeCountLabel", lifeCountLabel)("lifeTimeLabel", lifeTimeLabel);
  fields("buttons", buttons)("uiLandscape", uiLandscape)("uiPortait", uiPortait);
}

void BonusUI::OnCreate() {
  settingsBtn->onClick.Add(this, [] { WindowsManager::instance->ShowSettings(); });
  backBtn->onClick.Add(this, &BonusUI::OnBackClick);
  moneyBtn->onClick.Add(this, [] { NetworkChecker::CheckConnection([] { WindowsManager::instance->ShowBank(); }); });
  livesBtn->onClick.Add(this, [] { WindowsManager::instance->ShowNoLives(); });
}

void BonusUI::OnFirstFrame() {
  BaseUI::OnFirstFrame();
  UserData& user = UserData::instance();
  user.money.onMoneyChange.Add(this, &BonusUI::OnMoneyChange);
  OnMoneyChange();
  user.life.onLifesChange.Add(this, &BonusUI::OnLifesChange);
  OnLifesChange();
}

void BonusUI::OnBackClick() {
  if (onCloseAction) return Call(onCloseAction);
  SceneManager::instance->ShowMap();
}

void BonusUI::OnMoneyChange() { moneyCountLabel->SetText(std::to_string(UserData::instance().money.coins())); }

void BonusUI::OnLifesChange() { lifeCountLabel->SetText(UserData::instance().life.CountText()); }

void BonusUI::UpdateOrientation(ScreenOrientation newOrientation) {
  BaseUI::UpdateOrientation(newOrientation);
  const bool portrait = newOrientation == ScreenOrientation::Portrait;
  if (uiPortait) uiPortait->SetActive(portrait);
  if (uiLandscape) uiLandscape->SetActive(!portrait);
  if (!buttons) return;
  if (!portrait) {
    buttons->position = Vec3(0);
    return;
  }
  // Upright, the tasks stand under the owl.
  const Ref<Node> owl = Scene::Find("Owl");
  if (!owl) return;
  const Vec3 at = buttons->worldPosition();
  buttons->SetWorldPosition({owl->worldPosition().x, at.y, at.z});
  buttons->position += kPortraitButtonsShift;
}

void BonusUI::FitBack() { CoverScreen(back.get()); }

void BonusMagic::Fields(FieldList& fields) {
  fields("buttonBonusMagic", buttonBonusMagic)("labelBonusMagic", labelBonusMagic);
  fields("iconBonusMagic", iconBonusMagic)("countBonusMagic", countBonusMagic);
}
