#pragma once

#include "platform/Store.h"
#include "platform/sandbox/Sandbox.h"

// A store in which no money moves. The setting "sandboxStore" holds its prices, whether it starts and how slow it is.
// Paying, delivering and completing are separate steps, and what is paid stays in store.json until it is completed.
class SandboxStore : public Store, private StoreController, private StoreExtensions {
public:
  explicit SandboxStore(Sandbox& frame) : sandbox(frame) {}

  void Initialize(StoreListener& gameListener, const StoreConfiguration& configuration) override;

private:
  const Product* FindProduct(const std::string& storeSpecificId) const override;
  void InitiatePurchase(const Product& product) override;
  void ConfirmPendingPurchase(const Purchase& purchase) override;

  std::string PlatformName() const override { return "Android"; }
  bool CanRestore() const override { return false; }
  void RestoreTransactions(std::function<void(bool)> done) override {
    sandbox.Later([done] { done(false); });
  }

  void Start(const StoreConfiguration& configuration);
  void Charge(const Product& product);
  void Deliver(const Purchase& purchase);
  void Refuse(const Product& product, const std::string& reason);

  Sandbox& sandbox;
  StoreListener* listener = nullptr;
  std::vector<Product> products;
};
