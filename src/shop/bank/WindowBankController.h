#pragma once

#include "shop/bank/WindowBankUi.h"
#include "shop/store/IAPManager.h"
#include "ui/windows/WindowController.h"

// The bank, where coin packs are bought for real money. It fills and opens itself, or says why it cannot.
class WindowBankController : public WindowController {
public:
  // The identifiers of all packs, in the order of words in a dictionary.
  static std::vector<std::string> GetSortedStoreSpecificIdsList();
  // The rows for those of these packs that the bank sells and the store knows.
  static std::vector<WindowBankItem> CreateWindowItems(const std::vector<std::string>& productStoreSpecificIds);
  // The same without a store, with a price that is as long as prices get.
  static std::vector<WindowBankItem> CreateWindowItemsForEditor();

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

private:
  std::array<WindowBankUi*, 2> Layouts() const;
  void CloseWithAlert(const std::string& tileId, const std::string& descId);
  void OnMoneyChange();
  void VisualizeWindowItems(const std::vector<WindowBankItem>& windowItems);
  Task LoadCoroutine();
  void OnCloseClick() { Close(false); }

  void OnBankItemClick(Node& btn);
  void OnProductPurchaseRequestDone(const std::string& storeSpecificId, PurchaseResult purchaseResult);

  // Signing in from the bank, step by step.
  void OnAuthClickHandler();
  void Authorize();
  void SocialLogin();
  void InvokeSignIn();
  static void OnSignInSuccess(bool profileChange, const std::string& platform);
  static void AbandonSignIn();
};
