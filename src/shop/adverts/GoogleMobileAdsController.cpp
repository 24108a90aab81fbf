/*
 * Drives the ad network's two formats through loading, showing and reloading. The network's
 * callbacks only set fields; OnFrame later reads them, reports the outcome to AdvertisementManager
 * and starts the next load. ShowAd fixes the format that the outcome will be reported for, so one
 * show is tracked at a time.
 */
#include "shop/adverts/GoogleMobileAdsController.h"

#include "app/catalogs/Controls.h"
#include "base/Log.h"
#include "base/Service.h"
#include "engine/scene/Scene.h"
#include "platform/AdNetwork.h"
#include "platform/Environment.h"
#include "shop/adverts/AdvertisementManager.h"

namespace {

std::string AdUnit(std::string_view name) { return Service<Environment>().Setting("adverts")[name].AsText(); }

}  // namespace

void GoogleMobileAdsController::CreateController() {
  // The flag is set on the first call and is never cleared, so a second call makes no second node
  // and does not start the network again.
  if (std::exchange(_created, true)) return;
  Node& host = Node::Create("GoogleMobileAdsController");
  host.Add<GoogleMobileAdsController>();
  Scene::KeepAcrossLoads(host);
  Service<AdNetwork>().Initialize([] { Log::Info("Initialize MobileAds done"); });
}

void GoogleMobileAdsController::Init() {
  if (!std::exchange(_isInited, true)) SetAdsForShowOnStart();
}

void GoogleMobileAdsController::SetAdsForShowOnStart() {
  LoadRewarded();
  LoadInterstitial();
}

bool GoogleMobileAdsController::CheckReadyFlag(bool needLoad) {
  const bool ready = ReadyCode(needLoad) > 0;
  Log::Info("ads is available: {}", ready ? "True" : "False");
  return ready;
}

// Gives the key of the first format that is loaded, with the rewarded video ahead of the
// interstitial, or 0 if neither is. With needLoad it also starts loads on the way: a missing video
// is requested even when the interstitial is ready, while a ready video ends the check before the
// interstitial is looked at.
int GoogleMobileAdsController::ReadyCode(bool needLoad) {
  if (!Controls::instance) {
    Log::Info("ads: ready: Controls instance is null!");
    return 0;
  }
  if (CheckReadyFlagByFormat(AdvTypes::RewardedVideo)) return REWARDED_VIDEO_KEY;
  // The flag keeps repeated checks from replacing an advert that is still loading, which would
  // start the load over each time.
  if (needLoad && !_rewardedLoadingInProcess) LoadRewarded();
  if (CheckReadyFlagByFormat(AdvTypes::Interstitial)) return INTERSTITIAL_KEY;
  if (needLoad && !_interstitialLoadingInProcess) LoadInterstitial();
  return 0;
}

bool GoogleMobileAdsController::CheckReadyFlagByFormat(AdvTypes advType) {
  // The pointer is null until the first load of that format has begun.
  const auto& advert = advType == AdvTypes::Interstitial ? _interstitial : _rewardedAd;
  return advert && advert->IsLoaded();
}

void GoogleMobileAdsController::ShowAd(AdvTypes advType) {
  _currentType = advType;
  const bool rewarded = advType == AdvTypes::RewardedVideo;
  const char* name = rewarded ? "Rewarded" : "Interstitial";
  if (CheckReadyFlagByFormat(advType)) {
    Log::Info("Show {}", name);
    // Clears what the previous video left behind; otherwise closing this one early would count as
    // Finished.
    if (rewarded) _rewardedPrizeTaken = false;
    _needReloadVideo = false;
    (rewarded ? _rewardedAd : _interstitial)->Show();
  } else {
    // This failure is reported at once rather than through OnFrame, so the caller's failure
    // callback runs before ShowAd returns.
    AdvertisementManager::Instance().OnAdShownEventInvoke(AdResult::Failed, advType);
    Log::Info("cant Show {}", name);
  }
  Log::Info("ads: show {}", rewarded ? "RewardedVideo" : "Interstitial");
}

void GoogleMobileAdsController::OnFrame() {
  if (_currentAdResult == AdResult::Unknown) return;
  // The result is swapped for Unknown before the report goes out. Each result is thus reported
  // once, and one that is noted while the callbacks run is kept for the next frame.
  AdvertisementManager::Instance().OnAdShownEventInvoke(std::exchange(_currentAdResult, AdResult::Unknown),
                                                        _currentType);
  // Loading waits until the report is done, because it replaces the advert object that the outcome
  // came from.
  if (_needReloadVideo) _currentType == AdvTypes::Interstitial ? LoadInterstitial() : LoadRewarded();
}

// Marks a show as over and the advert as used up. It calls nothing itself; OnFrame acts on both
// fields.
void GoogleMobileAdsController::NoteEnd(AdResult result) {
  _needReloadVideo = true;
  _currentAdResult = result;
}

void GoogleMobileAdsController::LoadRewarded() {
  // Stays set until the network answers with either success or failure. After a failure nothing
  // retries here; the next ReadyCode with needLoad does.
  _rewardedLoadingInProcess = true;
  _rewardedAd = Service<AdNetwork>().CreateRewarded(AdUnit("adUnitIdReward"));
  // All the handlers are attached before Load is called, so that no answer can arrive unheard.
  _rewardedAd->onLoaded = Bind(this, [this] {
    Log::Info("HandleRewardedAdLoaded event received");
    _rewardedLoadingInProcess = false;
  });
  _rewardedAd->onFailedToLoad = Bind(this, [this](const std::string& message) {
    Log::Info("HandleRewardedAdFailedToLoad event received with message: {}", message);
    _rewardedLoadingInProcess = false;
  });
  _rewardedAd->onOpening = Bind(this, [this] {
    Log::Info("HandleRewardedAdOpened event received, mediator class name =  {}",
              _rewardedAd->MediationAdapterClassName());
  });
  _rewardedAd->onFailedToShow = Bind(this, [this](const std::string& message) {
    Log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
    // Set directly and not through NoteEnd, so OnFrame reports the failure without starting a
    // load.
    _currentAdResult = AdResult::Failed;
  });
  _rewardedAd->onUserEarnedReward = Bind(this, [this](double amount, const std::string& type) {
    Log::Info("HandleOnRewarded event received: amout = {}, type = {}", amount, type);
    _rewardedPrizeTaken = true;
    NoteEnd(AdResult::Finished);
  });
  _rewardedAd->onClosed = Bind(this, [this] {
    Log::Info("HandleRewardedAdClosed event received ");
    // A reward noted earlier must win. If the reward and the closing both arrive between two
    // frames, Skipped would overwrite the waiting Finished and the player would get nothing.
    NoteEnd(_rewardedPrizeTaken ? AdResult::Finished : AdResult::Skipped);
  });
  Log::Info("ads try load Rewarded ");
  _rewardedAd->Load();
}

void GoogleMobileAdsController::LoadInterstitial() {
  _interstitialLoadingInProcess = true;
  // The old interstitial is released explicitly before the pointer is given a new one. On the
  // first load there is none.
  if (_interstitial) _interstitial->Destroy();
  _interstitial = Service<AdNetwork>().CreateInterstitial(AdUnit("adUnitIdIntestitional"));
  _interstitial->onLoaded = Bind(this, [this] {
    Log::Info("HandleInterstitialLoaded event received");
    _interstitialLoadingInProcess = false;
  });
  _interstitial->onFailedToLoad = Bind(this, [this](const std::string& message) {
    Log::Info("HandleInterstitialFailedToLoad event received with message: {}", message);
    _interstitialLoadingInProcess = false;
  });
  _interstitial->onOpening = Bind(this, [this] {
    Log::Info("HandleInterstitialOpened event received, mediator class name = {}",
              _interstitial->MediationAdapterClassName());
  });
  _interstitial->onClosed = Bind(this, [this] {
    Log::Info("HandleInterstitialClosed event received");
    // This format has no reward event, so closing is its only normal end and always counts as
    // Finished.
    NoteEnd(AdResult::Finished);
  });
  _interstitial->onLeavingApplication = [] { Log::Info("HandleInterstitialLeftApplication event received"); };
  Log::Info("ads try load Interstitial ");
  _interstitial->Load();
}
