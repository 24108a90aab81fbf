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

void BankUI::FitBack() {
  if (!back) return;
  Node& picture = back->node();
  picture.scale = Vec3(1);
  const Vec2 size{back->width(), back->height()};
  if (size.x <= 0 || size.y <= 0) return;
  const float cover = std::max(ratio() * static_cast<float>(Screen::width()) / size.x,
                               ratio() * static_cast<float>(Screen::height()) / size.y);
  picture.scale = Vec3(cover, cover, 1);
}

void BankUI::OnMoneyChange() { moneyCountLabel->SetText(std::to_string(Coins::Balance())); }

void BankUI::OnLifesChange() {
  const PlayerLifeData& life = UserData::instance().life;
  lifeCountLabel->SetText(fmt::format("{}/{}", life.count, life.maxCount()));
}
