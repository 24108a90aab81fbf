#pragma once

#include "base/Event.h"
#include "engine/tasks/Task.h"
#include "platform/Store.h"

enum class PurchaseResult { success = 0, cancel = 1, failure = 2 };
const char* NameOf(PurchaseResult result);

// Sells the coin packs through the store. It credits them itself, because a payment may outlast the window that
// started it, and the run too: the coins and the payment's id are saved together, and only then is the store told
// that the purchase is complete.
class IAPManager : public StoreListener {
public:
  // The first access starts the store, so the catalogs must have loaded.
  static IAPManager& Instance();

  // There is one attempt in a run.
  void InitializePurchasing();
  bool IsInitialized() const { return storeController && storeExtensionProvider; }
  // Null before the store has started, and for a product that it lacks.
  const Product* FindProduct(const std::string& storeSpecificId) const;

  // A purchase that cannot start is logged, and has no outcome.
  void Buy(const std::string& storeSpecificId);
  void RestorePurchases();

  // Once for each outcome. A success is raised just before its coins are credited, so what a handler changes in the
  // profile is saved with them.
  Event<const std::string&, PurchaseResult> OnPurchaseProcessed;

  void OnInitializeFailed(const std::string& reason) override;
  PurchaseProcessing ProcessPurchase(const Purchase& purchase) override;
  void OnPurchaseFailed(const Product& product, const std::string& reason) override;
  void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;

private:
  IAPManager() = default;

  static StoreConfiguration Builder() { return {ProductsFromLibrary()}; }
  static std::vector<std::string> ProductsFromLibrary();
  Task ProcessWhenSavingIsAllowed(Purchase purchase);
  void ReportRevenue(const std::string& storeSpecificId) const;

  StoreController* storeController = nullptr;
  StoreExtensions* storeExtensionProvider = nullptr;
  bool _initializationActivated = false;
};
