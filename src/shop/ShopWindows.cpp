// The window manager's show operations for the shop.

#include "shop/market/MarketController.h"
#include "shop/offers/WindowSpecialOfferController.h"
#include "shop/offers/WindowSupersaleOfferController.h"
#include "ui/windows/WindowsManager.h"

void WindowsManager::ShowBank() { ShowWindowNew("Bank/WindowBank"); }

// The callback is moved along to the market's controller, so it is spent here after the call.
void WindowsManager::ShowMarket(int boostId, Action callBack) {
  LoadAndOpen<MarketController>("Windows/Market/WindowMarket", boostId, std::move(callBack));
}

void WindowsManager::ShowOffer(std::function<void(bool)> callback) {
  CreateAndLoad<WindowSpecialOfferController>("Windows/WindowSpecialOffer", std::move(callback));
}

// Creation and showing are two steps here, because Create may yield nothing. In that case onClose
// is dropped without being called.
void WindowsManager::ShowSupersaleOffer(Action onClose) {
  if (const auto window = Create<WindowSupersaleOfferController>("Windows/WindowSupersaleOffer"))
    window->Show(std::move(onClose));
}

void WindowsManager::ShowPurchase() { ShowWindow("Windows/PurchaseWindow"); }
