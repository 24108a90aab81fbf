#pragma once

#include "shop/store/BankLibrary.h"
#include "shop/store/IAPManager.h"
#include "ui/windows/WindowController.h"

class Label;

// Offers the coin pack of the player's segment. It opens itself, and closes at any answer of the store.
class WindowSpecialOfferController : public WindowController {
public:
  void Fields(FieldList& fields) override;
  // As the window closes, the callback is told whether the offer still stands.
  void Load(std::function<void(bool)> callback) { _callback = std::move(callback); }
  void CloseViaBackButton(bool forced) override;
  // Fills the window without a store, with the catalog's price.
  void SetProductForEditor();

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  void ShowPack(const std::string& priceText, const std::string& currency);
  void Leave(bool stillOffered, bool forced = false);

  void OnSpecialOfferTimeout();
  void OnCancelClick();
  void OnBuyClick();
  void OnProductPurchaseRequestDone(const std::string& productId, PurchaseResult result);

  Ref<Node> _buyBtn, _cancelBtn;
  Ref<Label> _desc;
  Ref<Label> _price, _fakePrice;  // Both are amounts of coins.
  std::function<void(bool)> _callback;
  PackPtr _specialOffer;
};
