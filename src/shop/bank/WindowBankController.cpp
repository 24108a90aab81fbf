/*
 * Runs the bank window from its opening checks to purchase and sign-in. Once the network and the
 * store are found ready, it fills a landscape and a portrait layout with the same rows, waits for
 * them to be laid out and then opens. A click hands the identifier to IAPManager, whose answer
 * returns through OnPurchaseProcessed, while the balance follows the money event. Signing in goes
 * through a confirmation, a connection check and a short delay under the loading overlay.
 */
#include "shop/bank/WindowBankController.h"

#include <algorithm>
#include <cctype>

#include "app/Main.h"
#include "app/diagnostics/DebugLogger.h"
#include "app/native/DeviceInfo.h"
#include "app/native/NetworkChecker.h"
#include "app/scenes/SceneManager.h"
#include "app/texts/LocaleManager.h"
#include "base/Log.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "player/UserData.h"
#include "shop/ShopAlerts.h"
#include "shop/marketing/AppsFlyerHelper.h"
#include "shop/store/BankLibrary.h"
#include "ui/windows/Alerts.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(WindowBankController);

namespace {

void Trace(const std::string& step) { DebugLogger::StepTracking(DebugLogger::BankZone, step); }

// Words sort regardless of case and of hyphens, with other signs before digits and digits before letters. Between
// equals, the small letter comes first.
std::pair<std::vector<int>, std::string> WordOrder(const std::string& word) {
  // A byte is at most 255, so adding 256 lifts digits and letters above every sign: '_' stays 95,
  // '5' becomes 53 + 256 = 309 and 'a' becomes 97 + 256 = 353.
  constexpr int kAfterSigns = 256;
  std::pair<std::vector<int>, std::string> key;
  for (const unsigned char letter : word) {
    // Hyphens and apostrophes are left out of the main key, but they still add a '0' to the second
    // one. So "ab" and "a-b" tie on the first key, and "00" puts "ab" ahead of "000".
    if (letter != '-' && letter != '\'')
      key.first.push_back(std::tolower(letter) + (std::ispunct(letter) ? 0 : kAfterSigns));
    // Decides only between words whose main keys are equal: "ab" gives "00" and "aB" gives "01",
    // so "ab" comes first.
    key.second += std::isupper(letter) ? '1' : '0';
  }
  return key;
}

}  // namespace

std::vector<std::string> WindowBankController::GetSortedStoreSpecificIdsList() {
  std::vector<std::string> identifiers = BankLibrary::instance->identifiers();
  // WordOrder serves as the projection: the sort compares the keys it builds and moves the
  // identifiers themselves.
  std::ranges::sort(identifiers, {}, WordOrder);
  return identifiers;
}

std::vector<WindowBankItem> WindowBankController::CreateWindowItems(
    const std::vector<std::string>& productStoreSpecificIds) {
  Trace("CreateWindowItems");
  std::vector<WindowBankItem> rows;
  for (const std::string& identifier : productStoreSpecificIds) {
    const PackPtr pack = BankLibrary::instance->GetByIdentifier(identifier);
    const Product* product = IAPManager::Instance().FindProduct(identifier);
    // A row needs both a pack in the library and a product known to the store. Packs with a
    // targetId other than 0 are left out of this window.
    if (!pack || pack->targetId != 0 || !product) continue;
    rows.push_back({pack->amount, product->localizedPrice + " " + product->isoCurrencyCode, identifier, pack->id});
    AppsFlyerHelper::SetCurrency(product->isoCurrencyCode);
  }
  return rows;
}

// Builds rows without asking the store: each has the same fixed price text, and they keep the
// library's own order.
std::vector<WindowBankItem> WindowBankController::CreateWindowItemsForEditor() {
  std::vector<WindowBankItem> rows;
  for (const PackPtr& pack : BankLibrary::instance->items) {
    if (pack->targetId == 0) rows.push_back({pack->amount, "1 840,99 руб.", pack->identifier, pack->id});
  }
  return rows;
}

// Both layouts are returned whichever is on show, so that handlers, rows and balance are kept the
// same in both.
std::array<WindowBankUi*, 2> WindowBankController::Layouts() const {
  return {&uiLandscape->Get<WindowBankUi>(), &uiPortrait->Get<WindowBankUi>()};
}

void WindowBankController::OnFirstFrame() {
  DebugLogger::StartTracking(DebugLogger::BankZone);
  // The checks come before any set-up, so a refused opening subscribes to nothing and adds no
  // rows.
  if (!DeviceInfo::IsNetworkAvailable()) return CloseWithAlert(Alerts::kNoInternetTitle, Alerts::kNoInternet);
  if (!IAPManager::Instance().IsInitialized()) return CloseWithAlert(Alerts::kNoInternetTitle, ShopAlerts::kNoStore);

  // The overlay covers the window while it is being filled, and LoadCoroutine takes it away just
  // before opening.
  WindowsManager::instance->ShowLoading();
  WindowController::OnFirstFrame();
  for (WindowBankUi* layout : Layouts()) {
    layout->onCloseClickAction = Bind(this, &WindowBankController::OnCloseClick);
    layout->onBankItemClickAction = Bind(this, &WindowBankController::OnBankItemClick);
    layout->onAuthClickAction = Bind(this, &WindowBankController::OnAuthClickHandler);
  }
  ShowCurrentLayout();
  UserData::instance().money.onMoneyChange.Add(this, &WindowBankController::OnMoneyChange);
  // The subscription tells only of later changes, so the first balance has to be written by hand.
  OnMoneyChange();
  IAPManager::Instance().OnPurchaseProcessed.Add(this, &WindowBankController::OnProductPurchaseRequestDone);
  // The rows must be in place before LoadCoroutine starts, since it arranges the grids that hold
  // them.
  VisualizeWindowItems(CreateWindowItems(GetSortedStoreSpecificIdsList()));
  Run(LoadCoroutine());
}

// Ends the tracking that OnFirstFrame began, including when the window was refused and closed with
// an alert.
void WindowBankController::OnDestroy() { DebugLogger::FinishTracking(DebugLogger::BankZone); }

void WindowBankController::CloseWithAlert(const std::string& tileId, const std::string& descId) {
  Trace(fmt::format("CloseWithAlert tile {} desc {}", tileId, descId));
  WindowsManager::instance->HideLoading(true);
  Close(false);
  Alerts::Show(tileId, descId);
}

void WindowBankController::OnMoneyChange() {
  for (WindowBankUi* layout : Layouts())
    layout->moneyCount->SetText(std::to_string(UserData::instance().money.coins()));
}

void WindowBankController::VisualizeWindowItems(const std::vector<WindowBankItem>& windowItems) {
  for (WindowBankUi* layout : Layouts()) {
    for (const WindowBankItem& item : windowItems) layout->AddItem(item);
  }
}

// The grids are arranged a frame after the rows were added, and the window itself after its grids.
// One more frame passes before the overlay goes and the window opens, so the player does not see
// the rows move into place.
Task WindowBankController::LoadCoroutine() {
  co_await EndOfFrame();
  for (WindowBankUi* layout : Layouts()) layout->itemsGrid->Reposition();
  Reposition();
  co_await EndOfFrame();
  WindowsManager::instance->HideLoading(true);
  Open(true);
}

void WindowBankController::OnBankItemClick(Node& btn) {
  Trace("OnBankItemClick");
  // The clicked node must carry a BankItemController, whose identifier was set when the row was
  // loaded.
  const std::string& identifier = btn.Get<BankItemController>().identifier;
  Log::Info("BANK ITEM ID: {}", identifier);
  IAPManager::Instance().Buy(identifier);
}

// Lowers the overlay whatever the result and then only records it. No coins are added here; a new
// balance reaches the window through OnMoneyChange.
void WindowBankController::OnProductPurchaseRequestDone(const std::string& storeSpecificId,
                                                        PurchaseResult purchaseResult) {
  Trace(fmt::format("OnProductPurchaseRequestDone store {} result {}", storeSpecificId, NameOf(purchaseResult)));
  WindowsManager::instance->HideLoading(true);
  switch (purchaseResult) {
    case PurchaseResult::failure:
      Trace("OnPurchaseFail product " + storeSpecificId);
      Log::Info("purchase failed. message: {}", storeSpecificId);
      break;
    case PurchaseResult::cancel:
      Trace("OnPurchaseCancel msg " + storeSpecificId);
      Log::Info("purchase canceled. ");
      break;
    case PurchaseResult::success: Trace("OnPurchaseSuccesful product " + storeSpecificId); break;
  }
}

void WindowBankController::OnAuthClickHandler() {
  const LocaleManager& texts = LocaleManager::instance();
  WindowsManager::instance->ShowConfirm(texts.GetItem("window-auth-title"), texts.GetItem("window-auth-description"),
                                        Bind(this, &WindowBankController::Authorize));
}

// Second step of signing in, after the player has confirmed. SocialLogin is handed over as the
// callback of the connection check.
void WindowBankController::Authorize() {
  NetworkChecker::CheckConnection(Bind(this, &WindowBankController::SocialLogin));
}

void WindowBankController::SocialLogin() {
  constexpr float kSecondsToSignIn = 1.5f;
  WindowsManager::instance->ShowLoading();
  // Set before the delay begins, so that the block already holds while the sign-in is pending.
  // AbandonSignIn clears it again.
  Main::instance->saveBlock = true;
  // The block must be lifted even if the bank is gone by then.
  Main::instance->After(kSecondsToSignIn, [bank = Ref(this)] { bank ? bank->InvokeSignIn() : AbandonSignIn(); });
}

void WindowBankController::InvokeSignIn() {
  Trace("InvokeSignIn");
  // Both handlers are static and need no window, so they still work if the bank is destroyed while
  // the sign-in is open.
  WindowsManager::instance->ShowAuth3(OnSignInSuccess, nullptr, AbandonSignIn);
}

void WindowBankController::OnSignInSuccess(bool profileChange, const std::string& platform) {
  Trace(fmt::format("OnSignInSuccess profile {} plaform {}", profileChange ? "True" : "False", platform));
  SceneManager::instance->ShowMap();
}

// Undoes both things that SocialLogin did, the save block and the overlay. It serves a sign-in
// that is given up as well as a bank that is gone when the delay ends.
void WindowBankController::AbandonSignIn() {
  Main::instance->saveBlock = false;
  WindowsManager::instance->HideLoading(true);
}
