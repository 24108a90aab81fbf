/*
 * Drives the offer's cycle with a one-second tick that compares the clock with the period's start
 * in the profile. A change puts the new period in place, records it unless it is being restored,
 * and then tells the listeners, who can therefore rely on NeedShow.
 */
#include "shop/offers/SaleManager.h"

#include "app/Main.h"
#include "app/catalogs/Controls.h"
#include "app/util/QVExtension.h"
#include "base/Log.h"

SpecialOfferInfo SpecialOfferInfo::Create(SpecialOfferState state) {
  const Controls& tuning = *Controls::instance;
  switch (state) {
    case SpecialOfferState::show: return {state, tuning.deltaShowSpecialOffer};
    case SpecialOfferState::hideAfterAccept: return {state, tuning.deltaHideSpecialOffer};
    // Also used when a period of showing runs out without a purchase.
    default: return {state, tuning.deltaHideAfterCancelSpecialOffer};
  }
}

int SpecialOfferController::ProgressTime() const {
  return QVExtension::GetTimestamp() - UserData::instance().lastSpecialOfferTimestamp;
}

void SpecialOfferController::WriteToUserData() const {
  UserData::instance().lastSpecialOfferTimestamp = QVExtension::GetTimestamp();
  UserData::instance().lastSpecialOfferState = Info.State;
}

SaleManager& SaleManager::Instance() {
  static SaleManager instance;
  return instance;
}

SaleManager::SaleManager() {
  if (!Main::instance) {
    Log::Error("Main object doesn't exist!");
    return;
  }
  // Restoring keeps the stored start, so time spent outside the game counts: a period of 3600
  // seconds begun 4000 seconds ago ends at the first tick.
  ChangeOfferState(UserData::instance().lastSpecialOfferState, true);
  Main::instance->Run(Tick());
}

void SaleManager::ChangeOfferState(SpecialOfferState state, bool restore) {
  OfferController = {SpecialOfferInfo::Create(state)};
  if (!restore) OfferController->WriteToUserData();
  onOfferStateChange();
}

Task SaleManager::Tick() {
  while (true) {
    co_await Seconds(1);
    if (OfferController && OfferController->HasStateEnded())
      ChangeOfferState(NeedShow() ? SpecialOfferState::hideAfterCancel : SpecialOfferState::show, false);
    onOfferTimeUpdate();
  }
}
