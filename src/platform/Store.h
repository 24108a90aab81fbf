#pragma once

#include <functional>
#include <string>
#include <vector>

// Something that the store sells. Every product is a consumable.
struct Product {
  std::string storeSpecificId;
  bool availableToPurchase = false;
  std::string localizedPrice;        // A decimal that keeps its scale, such as "75.00".
  std::string localizedPriceString;  // For display.
  std::string isoCurrencyCode;
};

// A payment that has been made. The store delivers it again at every start until it has been completed.
struct Purchase {
  std::string storeSpecificId;
  std::string transactionId;
};

enum class PurchaseProcessing { Complete, Pending };

// The running store.
class StoreController {
public:
  virtual ~StoreController() = default;

  // Null for a product that the store does not know.
  virtual const Product* FindProduct(const std::string& storeSpecificId) const = 0;
  virtual void InitiatePurchase(const Product& product) = 0;
  // Completes a purchase that the listener left pending.
  virtual void ConfirmPendingPurchase(const Purchase& purchase) = 0;
};

// What only some stores can do.
class StoreExtensions {
public:
  virtual ~StoreExtensions() = default;

  virtual std::string PlatformName() const = 0;
  virtual bool CanRestore() const = 0;
  virtual void RestoreTransactions(std::function<void(bool restored)> done) = 0;
};

// Hears the store's answers, each on a later frame. Reasons go by the store's own names.
class StoreListener {
public:
  static constexpr char kUserCancelled[] = "UserCancelled";

  virtual ~StoreListener() = default;

  virtual void OnInitializeFailed(const std::string& reason) = 0;
  virtual PurchaseProcessing ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
};

struct StoreConfiguration {
  std::vector<std::string> consumables;
};

// The platform's service for purchases with real money.
class Store {
public:
  virtual ~Store() = default;

  // The listener must last for the run.
  virtual void Initialize(StoreListener& listener, const StoreConfiguration& configuration) = 0;
};
