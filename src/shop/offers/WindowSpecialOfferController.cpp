/*
 * Sells the coin pack of the player's segment and reports through a callback whether the offer
 * still stands. The pack and its store product must both be found before the window subscribes and
 * opens; otherwise it leaves at once. Cancelling, the back key, the end of the period and a failed
 * purchase all end in Leave. A successful purchase gets there by way of SaleManager's state
 * change.
 */
#include "shop/offers/WindowSpecialOfferController.h"

#include "app/diagnostics/DebugLogger.h"
#include "app/native/DeviceInfo.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/input/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "shop/ShopAlerts.h"
#include "shop/offers/SaleManager.h"
#include "shop/offers/TargetLibrary.h"
#include "ui/windows/Alerts.h"

REGISTER_COMPONENT(WindowSpecialOfferController);

namespace {

void Trace(const std::string& step) { DebugLogger::StepTracking(DebugLogger::StockZone, step); }

PackPtr PackOnOffer() {
  const int targetId = TargetLibrary::instance->FindTargetId();
  // Packs of the ordinary bank carry the target 0, so searching for 0 would put one of them on
  // offer.
  return targetId == 0 ? nullptr : BankLibrary::instance->GetByTarget(targetId);
}

}  // namespace

void WindowSpecialOfferController::Fields(FieldList& fields) {
  WindowController::Fields(fields);
  fields("buyBtn", _buyBtn)("cancelBtn", _cancelBtn)("desc", _desc)("fakePrice", _fakePrice)("price", _price);
}

void WindowSpecialOfferController::OnFirstFrame() {
  DebugLogger::StartTracking(DebugLogger::StockZone);
  _specialOffer = PackOnOffer();
  // Nothing was sold and the period goes on, so the callback hears that the offer still stands.
  if (!_specialOffer) return Leave(true);
  const Product* product = IAPManager::Instance().FindProduct(_specialOffer->identifier);
  // The product is null while the store is not initialized as well as for an id it does not know.
  // Its price text is needed below.
  if (!product) {
    Leave(true);
    return Alerts::Show(Alerts::kNoInternetTitle, ShopAlerts::kNoStore);
  }

  WindowController::OnFirstFrame();
  SaleManager::Instance().onOfferStateChange.Add(this, &WindowSpecialOfferController::OnSpecialOfferTimeout);
  IAPManager::Instance().OnPurchaseProcessed.Add(this, &WindowSpecialOfferController::OnProductPurchaseRequestDone);
  _cancelBtn->Get<Collider>().onClick.Add(this, &WindowSpecialOfferController::OnCancelClick);
  _buyBtn->Get<Collider>().onClick.Add(this, &WindowSpecialOfferController::OnBuyClick);
  ShowPack(product->localizedPriceString, product->isoCurrencyCode);
  Run(OpenAfterEndsOfFrame(2));
}

// Ends the tracking begun in OnFirstFrame, also when the window left early.
void WindowSpecialOfferController::OnDestroy() { DebugLogger::FinishTracking(DebugLogger::StockZone); }

void WindowSpecialOfferController::SetProductForEditor() {
  _specialOffer = PackOnOffer();
  if (_specialOffer) ShowPack(fmt::format("{}", _specialOffer->price), "руб.");
}

void WindowSpecialOfferController::ShowPack(const std::string& priceText, const std::string& currency) {
  _price->SetText(std::to_string(_specialOffer->amount));
  _fakePrice->SetText(std::to_string(_specialOffer->fakePrice));
  // The real price stands in this text alone: "Only {value}" with "99" and "RUB" reads "Only 99
  // RUB".
  _desc->SetText(Text::Replace(TextOf("special-offer-value"), "{value}", priceText) + " " + currency);
}

void WindowSpecialOfferController::Leave(bool stillOffered, bool forced) {
  // The first reason to close wins. Later clicks or store answers neither run the callback again
  // nor change what it was told.
  if (IsClosing()) return;
  Call(_callback, stillOffered);
  Close(forced);
}

void WindowSpecialOfferController::OnSpecialOfferTimeout() {
  Trace("OnSpecialOfferTimeout");
  // Despite its name this handles each change of state, including the one made by a purchase; what
  // matters is whether the new period hides the offer.
  if (!SaleManager::Instance().NeedShow()) Leave(false);
}

void WindowSpecialOfferController::OnCancelClick() {
  Trace("OnCancelClick");
  Leave(true);
}

void WindowSpecialOfferController::CloseViaBackButton(bool forced) {
  Trace(fmt::format("CloseViaBackButton forced {}", forced ? "True" : "False"));
  Leave(true, forced);
}

void WindowSpecialOfferController::OnBuyClick() {
  Trace("OnBuyClick offer " + _specialOffer->identifier);
  // Without a network the window stays open behind the alert, and the player can try again.
  if (!DeviceInfo::IsNetworkAvailable()) return Alerts::Show("window-error-title", "internet-alert");
  Log::Info("BANK ITEM ID: {}", _specialOffer->identifier);
  IAPManager::Instance().Buy(_specialOffer->identifier);
}

void WindowSpecialOfferController::OnProductPurchaseRequestDone(const std::string& productId, PurchaseResult result) {
  Trace(fmt::format("OnProductPurchaseRequestDone product {} result {}", productId, NameOf(result)));
  switch (result) {
    case PurchaseResult::failure:
      Log::Info("Purchase failed");
      Trace("OnPurchaseFail product " + productId);
      Log::Info("purchase failed. id: {}", productId);
      return Leave(true);
    case PurchaseResult::cancel:
      Log::Info("Purchase canceled");
      Trace("OnPurchaseCancel");
      Log::Info("purchase canceled.");
      return Leave(true);
    // Leave is not called here: ChangeOfferState notifies OnSpecialOfferTimeout, which finds
    // NeedShow false and leaves with false. IAPManager raises this result before it credits and
    // saves, which is why one save covers the new period and the coins.
    case PurchaseResult::success:
      Log::Info("Purchase success");
      Trace("OnPurchaseSuccesful product " + productId);
      // The change closes this window, and is saved with the coins.
      return SaleManager::Instance().ChangeOfferState(SpecialOfferState::hideAfterAccept, false);
  }
}
