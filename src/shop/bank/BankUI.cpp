#include "shop/bank/BankUI.h"

#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "app/view/ViewHelpers.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "shop/bank/BankRows.h"
#include "shop/currency/Coins.h"
#include "shop/store/BankLibrary.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(BankUI);

void BankUI::Fields(FieldList& fields) {
  BaseUI::Fields(fields);
  fields("back", back)("backBtn", backBtn)("moneyBtn", moneyBtn)("livesBtn", livesBtn);
  fields("moneyCountLabel", moneyCountLabel)("lifeCountLabel", lifeCountLabel)("itemsGrid", itemsGrid);
}

void BankUI::OnCreate() {
  backBtn->onClick.Add(this, [] { SceneManager::instance->ShowMap(); });
  moneyBtn->onClick.Add(this, [] { Coins::OfferMore(); });
  livesBtn->onClick.Add(this, [] { WindowsManager::instance->ShowNoLives(); });
}

void BankUI::OnFirstFrame() {
  BaseUI::OnFirstFrame();
  UserData& user = UserData::instance();
  user.money.onMoneyChange.Add(this, &BankUI::OnMoneyChange);
  OnMoneyChange();
  user.life.onLifesChange.Add(this, &BankUI::OnLifesChange);
  OnLifesChange();
  for (const PackPtr& pack : BankLibrary::instance->GetUsual()) {
    TemplateHelper::InstantiatePrefab(BankItemController::kTemplate, itemsGrid.get()).name = pack->identifier;
  }
  FitBack();
}

void BankUI::UpdateOrientation(ScreenOrientation newOrientation) {
  BaseUI::UpdateOrientation(newOrientation);
  FitBack();
}

void BankUI::FitBack() { CoverScreen(back.get()); }

void BankUI::OnMoneyChange() { moneyCountLabel->SetText(std::to_string(Coins::Balance())); }

void BankUI::OnLifesChange() {
  const PlayerLifeData& life = UserData::instance().life;
  lifeCountLabel->SetText(fmt::format("{}/{}", life.count, life.maxCount()));
}
