/*
 * Turns payments from the store into coins, each transaction once. The first access starts the
 * store, whose controller then arrives in OnInitialized. Buy merely starts a purchase; the payment
 * comes later to ProcessPurchase, which credits the pack, saves the profile and answers the store.
 * Pending keeps the payment open, and Complete ends it. The ids of credited transactions tell a
 * repeated payment from a new one.
 */
#include "shop/store/IAPManager.h"

#include "app/Main.h"
#include "base/Log.h"
#include "base/Service.h"
#include "platform/Preferences.h"
#include "player/UserData.h"
#include "shop/currency/Coins.h"
#include "shop/marketing/AppsFlyerHelper.h"
#include "shop/store/BankLibrary.h"

namespace {

void Credit(const BankLibItem& pack, const std::string& transactionId) {
  // Id and coins change together, ahead of the caller's save, so a payment handed over again is
  // recognized.
  UserData::NoteCredited(transactionId);
  Coins::Add(pack.amount);
  Log::Info("Add coins: {}", pack.amount);
}

}  // namespace

const char* NameOf(PurchaseResult result) {
  // The value of the result is the index, so success, cancel and failure must be 0, 1 and 2, and a
  // new result needs its name here.
  constexpr const char* kNames[] = {"success", "cancel", "failure"};
  return kNames[static_cast<int>(result)];
}

IAPManager& IAPManager::Instance() {
  static IAPManager instance;
  // Called outside the constructor because the store receives this object: a callback that reached
  // Instance during construction would enter the static's initialization a second time.
  instance.InitializePurchasing();
  return instance;
}

void IAPManager::InitializePurchasing() {
  // The exchange raises the flag before the store starts, so a nested call does not start it
  // again.
  if (!std::exchange(_initializationActivated, true)) Service<Store>().Initialize(*this, Builder());
}

std::vector<std::string> IAPManager::ProductsFromLibrary() { return BankLibrary::instance->identifiers(); }

const Product* IAPManager::FindProduct(const std::string& storeSpecificId) const {
  return storeController ? storeController->FindProduct(storeSpecificId) : nullptr;
}

void IAPManager::Buy(const std::string& storeSpecificId) {
  // May be asked before the check below, since it answers null while there is no controller.
  const Product* product = FindProduct(storeSpecificId);
  // A refused purchase is logged and nothing more: OnPurchaseProcessed is not raised for it.
  if (!IsInitialized()) {
    Log::Info("IAPManager: BuyProductID FAIL. Not initialized.");
  } else if (!product || !product->availableToPurchase) {
    Log::Info(
        "IAPManager: BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  } else {
    Log::Info("IAPManager: Purchasing product asychronously: '{}'", storeSpecificId);
    storeController->InitiatePurchase(*product);
  }
}

void IAPManager::RestorePurchases() {
  if (!IsInitialized()) {
    Log::Info("IAPManager: RestorePurchases FAIL. Not initialized.");
  } else if (!storeExtensionProvider->CanRestore()) {
    Log::Info("IAPManager: RestorePurchases FAIL. Not supported on this platform. Current = {}",
              storeExtensionProvider->PlatformName());
  } else {
    Log::Info("IAPManager: RestorePurchases started ...");
    storeExtensionProvider->RestoreTransactions([](bool restored) {
      Log::Info(
          "IAPManager: RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
          restored ? "True" : "False");
    });
  }
}

void IAPManager::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
  Log::Info("IAPManager: initialized");
  // Both objects belong to the store and must outlive their use here.
  storeController = &controller;
  storeExtensionProvider = &extensions;
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
  Log::Info("IAPManager: OnInitializeFailed InitializationFailureReason:{}", reason);
}

PurchaseProcessing IAPManager::ProcessPurchase(const Purchase& purchase) {
  const PackPtr pack = BankLibrary::instance->GetByIdentifier(purchase.storeSpecificId);
  // Completing a payment without a known pack would take the money for no coins. Left pending, it
  // can still be credited once the catalog has the pack.
  if (!pack) {
    Log::Warning("IAPManager: the catalog has no pack '{}'; the purchase stays with the store",
                 purchase.storeSpecificId);
    return PurchaseProcessing::Pending;
  }
  UserData& player = UserData::instance();
  // Coins that cannot be saved would be gone at the next start, and the store would not hand the payment over again.
  if (Main::instance->saveBlock || player.IsBehindStored()) {
    Log::Info("IAPManager: the profile cannot be saved now; the purchase '{}' waits", purchase.storeSpecificId);
    Main::instance->Run(ProcessWhenSavingIsAllowed(purchase));
    return PurchaseProcessing::Pending;
  }

  Log::Info("IAPManager: ProcessPurchase: PASS. Product: '{}'", purchase.storeSpecificId);
  // If transaction T1 was credited but the flush failed, the store hands T1 over again. The event,
  // the coins and the revenue report are then skipped, and just the saving is repeated.
  const bool isNew = !UserData::WasCredited(purchase.transactionId);
  if (isNew) {
    // Raised before the save below, so what listeners change in the profile, such as the special
    // offer's period, is stored with the coins.
    OnPurchaseProcessed(purchase.storeSpecificId, PurchaseResult::success);
    Credit(*pack, purchase.transactionId);
  }
  player.NoteGrant();
  player.Save(true);
  if (isNew) ReportRevenue(purchase.storeSpecificId);
  // Coins that did not reach the disk (it may be full) are lost at a kill: the store keeps the payment and hands it
  // over again at the next start, when the credited id tells whether its coins were saved meanwhile.
  if (!Service<Preferences>().Flush()) return PurchaseProcessing::Pending;
  // Reached after a successful flush, since the store will not offer a completed payment again.
  return PurchaseProcessing::Complete;
}

// Takes the purchase by value: the task outlives the call that received it by reference.
Task IAPManager::ProcessWhenSavingIsAllowed(Purchase purchase) {
  // Reading the stored text is not for every frame.
  constexpr float kSecondsBetweenChecks = 1;
  for (;;) {
    // Stands inside the loop because saving may be blocked again during the pause between checks.
    co_await Until([] { return !Main::instance->saveBlock; });
    if (!UserData::instance().IsBehindStored()) break;
    co_await Seconds(kSecondsBetweenChecks);
  }
  // The store already got Pending for this purchase, so Complete has to reach it by a separate
  // confirmation. If the result is Pending again, nothing is confirmed.
  if (ProcessPurchase(purchase) == PurchaseProcessing::Complete) storeController->ConfirmPendingPurchase(purchase);
}

void IAPManager::ReportRevenue(const std::string& storeSpecificId) const {
  const Product* product = FindProduct(storeSpecificId);
  if (!product) return;
  Log::Info("Purchased: prId = {}, price = {}, currency = {}", storeSpecificId, product->localizedPrice,
            product->isoCurrencyCode);
  // The product's currency is just logged; the event carries the one set in AppsFlyerHelper, and
  // without it the revenue is dropped.
  AppsFlyerHelper::SendRevenue(product->localizedPrice, storeSpecificId);
}

void IAPManager::OnPurchaseFailed(const Product& product, const std::string& reason) {
  Log::Info("IAPManager: OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", product.storeSpecificId,
            reason);
  // An exact match with the store's reason for a cancelled purchase gives cancel; other reasons
  // count as failure.
  OnPurchaseProcessed(product.storeSpecificId,
                      reason == kUserCancelled ? PurchaseResult::cancel : PurchaseResult::failure);
}
