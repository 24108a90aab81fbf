/*
 * Runs two map buttons that open offer windows and then show or hide themselves by the outcome.
 * The special offer's button follows SaleManager's events while it is enabled, and the window's
 * callback decides whether it comes back. The supersale button has no such events and asks
 * SupersaleManager again after its window.
 */
#include "shop/offers/OfferButtons.h"

#include "app/native/NetworkChecker.h"
#include "app/util/QVExtension.h"
#include "engine/input/Collider.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Label.h"
#include "shop/offers/SaleManager.h"
#include "shop/offers/SupersaleManager.h"
#include "shop/offers/TargetLibrary.h"
#include "ui/windows/WindowsManager.h"

REGISTER_COMPONENT(MapSpecialOffer);
REGISTER_COMPONENT(SupersaleButtonController);

void MapSpecialOffer::Fields(FieldList& fields) { fields("timer", _timer); }

void MapSpecialOffer::OnCreate() {
  node().SetActive(TargetLibrary::instance->IsAnySaleAvailable() && SaleManager::Instance().NeedShow());
}

void MapSpecialOffer::OnEnable() {
  SaleManager& sale = SaleManager::Instance();
  sale.onOfferTimeUpdate.Add(this, &MapSpecialOffer::ShowTimeLeft);
  // Hiding the node disables the component, and OnDisable drops this subscription, so the next
  // period of showing does not bring the button back.
  sale.onOfferStateChange.Add(this, [this, &sale] { node().SetActive(sale.NeedShow()); });
  // Fills the label at once; the next tick may be a second away.
  ShowTimeLeft();
}

void MapSpecialOffer::OnDisable() {
  SaleManager::Instance().onOfferTimeUpdate.Remove(this);
  SaleManager::Instance().onOfferStateChange.Remove(this);
}

void MapSpecialOffer::OnFirstFrame() {
  node().Get<Collider>().onClick.Add(
      this, [this] { NetworkChecker::CheckConnection(Bind(this, &MapSpecialOffer::OpenOffer)); });
}

void MapSpecialOffer::ShowTimeLeft() {
  const auto& offer = SaleManager::Instance().OfferController;
  if (!offer) return;  // The sale has not begun yet, so there is no time to show.
  // With a duration of 3600 and 3605 seconds gone the time left is -5, which is shown as 0.
  const int seconds = std::max(offer->CalculateTimeLeft(), 0);
  _timer->SetText(QVExtension::SecondsToTime(seconds, false, true, true));
}

void MapSpecialOffer::OpenOffer() {
  // From here on the window's answer alone decides whether the button returns.
  node().SetActive(false);
  WindowsManager::instance->ShowOffer(Bind(this, [this](bool stillOffered) { node().SetActive(stillOffered); }));
}

void SupersaleButtonController::Fields(FieldList& fields) { fields("button", _button)("countLabel", _countLabel); }

void SupersaleButtonController::OnFirstFrame() {
  _countLabel->SetText(std::to_string(SupersaleManager::Instance().RewardValue));
  if (!_button) return;
  _button->Get<Collider>().onClick.Add(this, [this] {
    WindowsManager::instance->ShowSupersaleOffer(Bind(this, &SupersaleButtonController::HideIfOver));
  });
}

void SupersaleButtonController::HideIfOver() {
  // The window does not say whether the reward was taken, so the availability is asked anew.
  SupersaleManager::Instance().CheckSupersaleAvailability(Bind(this, [this](bool available) {
    if (!available) node().SetActive(false);
  }));
}
