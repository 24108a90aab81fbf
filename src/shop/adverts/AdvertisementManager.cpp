/*
 * Stands between the screens and the advert controller. Sync replies refresh the list of sources,
 * a show request raises the loading overlay and goes to the controller, and the outcome comes back
 * through OnAdShownEventInvoke, which lowers the overlay and fires the matching callback. Without
 * a controller, the ready checks answer false and a show request does nothing.
 */
#include "shop/adverts/AdvertisementManager.h"

#include "base/Event.h"
#include "base/Log.h"
#include "shop/adverts/GoogleMobileAdsController.h"
#include "ui/windows/WindowsManager.h"

namespace {

constexpr int kRewardedVideoMediator = 3;

void HideOverlay() {
  if (WindowsManager::instance) WindowsManager::instance->HideLoading(true);
}

}  // namespace

AdvertisementManager& AdvertisementManager::Instance() {
  static AdvertisementManager instance;
  return instance;
}

void AdvertisementManager::InitAdvertisement() {
  GoogleMobileAdsController::CreateController();
  // CreateController has to run first, because the instance is set when its component is created.
  CurrentAdvertisementController = GoogleMobileAdsController::Instance.get();
  if (CurrentAdvertisementController) CurrentAdvertisementController->Init();
}

void AdvertisementManager::UpdateAds(const std::string& json) {
  _advLib.RenewAdvertisements(json);
  CurrentAdvertisementInfo = _advLib.GetAdvById(kRewardedVideoMediator);
  Log::Info("CurrentAdvertisementInfo = {}", CurrentAdvertisementInfo ? "True" : "False");
}

bool AdvertisementManager::CheckReadyFlag() {
  return CurrentAdvertisementController && CurrentAdvertisementController->CheckReadyFlag(true);
}

bool AdvertisementManager::CheckReadyFlagByFormat(AdvTypes advFormat) {
  return CurrentAdvertisementController && CurrentAdvertisementController->CheckReadyFlagByFormat(advFormat);
}

// Offers the format that was not used last, and stays with the last one if the other is not
// loaded. The result may therefore be a format that is not loaded either. As _lastAdvType starts
// as Interstitial, a loaded rewarded video goes first.
AdvTypes AdvertisementManager::nextAdvFormat() {
  const AdvTypes other = _lastAdvType == AdvTypes::RewardedVideo ? AdvTypes::Interstitial : AdvTypes::RewardedVideo;
  if (CheckReadyFlagByFormat(other)) _lastAdvType = other;
  return _lastAdvType;
}

void AdvertisementManager::ShowAdvertisement(AdvTypes advType) {
  IAdv* controller = CurrentAdvertisementController;
  Log::Info("#@ShowAdvertisement: {}", controller ? TypeName(typeid(*controller)) : "");
  if (!controller) return;
  // The overlay must go up before ShowAd, which can report a failure within the call. In the
  // opposite order the overlay would be raised after HideOverlay had already run, and would stay.
  WindowsManager::instance->ShowLoading();
  controller->ShowAd(advType);
}

void AdvertisementManager::OnAdShownEventInvoke(AdResult adResult, AdvTypes type) {
  const char* name = type == AdvTypes::Interstitial ? "Interstitial" : "Rewarded video";
  switch (adResult) {
    case AdResult::Failed:
      Log::Info("Video failed to load with video type {}", name);
      HideOverlay();
      SendFailed();
      break;
    // Neither callback fires for a skipped video; only the overlay goes.
    case AdResult::Skipped:
      Log::Info("Rewarded video closed with video type {}", name);
      HideOverlay();
      break;
    case AdResult::Started: Log::Info("Video started with video type {}", name); break;
    case AdResult::Finished:
      Log::Info("Video finished with video type {}", name);
      Guarded([this] { GiveReward(); });
      HideOverlay();
      break;
    default: break;
  }
}
