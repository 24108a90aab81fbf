/*
 * Runs the market window: it wires the buttons, keeps the coin label current and fills both
 * layouts with cards at once, so that turning the screen needs no rebuilding. Load belongs to a
 * window's start and should run once, as a second call would append another set of cards to each
 * panel. On a turn, the frame handler brings the layout now in view in line with the shared card
 * index.
 */
#include "shop/market/MarketController.h"

#include "engine/input/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "player/UserData.h"
#include "shop/market/MarketPanel.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(MarketController);

void MarketController::Fields(FieldList& fields) {
  WindowController::Fields(fields("backBtn", backBtn)("settingsBtn", settingsBtn)("userMoney", userMoney));
}

void MarketController::Load(int boostID, Action onBack) {
  callBack = std::move(onBack);
  backBtn->Get<Collider>().OnPressDown(this, &MarketController::OnClickBack);
  settingsBtn->Get<Collider>().OnPressDown(this, &MarketController::OnSettingsClick);
  OnMoneyChange();
  UserData::instance().money.onMoneyChange.Add(this, &MarketController::OnMoneyChange);
  landscapeWindowMarketControllers = uiLandscape->Get<MarketPanel>().LoadWindows(boostID);
  portaitWindowMarketControllers = uiPortrait->Get<MarketPanel>().LoadWindows(boostID);
  ShowCurrentLayout();
}

void MarketController::OnFrame() {
  WindowController::OnFrame();
  // The exchange stores the new orientation and yields the old one. At first the old one is an
  // empty optional, which equals no orientation, so the refresh also runs on the first frame.
  if (std::exchange(screenOrin, Screen::orientation()) == Screen::orientation()) return;
  MarketPanel& panel = (Screen::IsPortrait() ? uiPortrait : uiLandscape)->Get<MarketPanel>();
  panel.UpdatePositionWindow();
  panel.UpdateInfo();  // Boosts may have been bought in the other layout.
}

void MarketController::OnMoneyChange() { userMoney->SetText(std::to_string(UserData::instance().money.coins())); }

void MarketController::OnClickBack() {
  Close(false);
  // The callback is a member read after closing, so this object has to outlast the call to Close.
  Call(callBack);
}

void MarketController::OnSettingsClick() { WindowsManager::instance->ShowSettings(); }
