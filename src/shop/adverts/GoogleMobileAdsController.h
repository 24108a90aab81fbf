#pragma once

#include "engine/scene/Node.h"
#include "shop/adverts/IAdv.h"

class Advert;

// Keeps a rewarded video and an interstitial loaded. What the ad network reports is only noted; the outcome is handed
// on in the frame step, and a fresh advert is loaded then.
class GoogleMobileAdsController : public Component, public IAdv {
public:
  static constexpr int REWARDED_VIDEO_KEY = 128, INTERSTITIAL_KEY = 3;

  static inline Ref<GoogleMobileAdsController> Instance;

  // Once in a run; its node outlives every scene.
  static void CreateController();

  bool CheckReadyFlag(bool needLoad) override;
  void Init() override;
  void ShowAd(AdvTypes advType) override;
  bool CheckReadyFlagByFormat(AdvTypes advType) override;
  void SetAdsForShowOnStart();

protected:
  void OnCreate() override { Instance = this; }
  void OnFrame() override;

private:
  int ReadyCode(bool needLoad);
  void LoadRewarded();
  void LoadInterstitial();
  void NoteEnd(AdResult result);

  static inline bool _created = false;

  bool _isInited = false;
  std::shared_ptr<Advert> _interstitial, _rewardedAd;
  bool _rewardedPrizeTaken = false;
  bool _interstitialLoadingInProcess = false, _rewardedLoadingInProcess = false;
  AdResult _currentAdResult = AdResult::Unknown;
  bool _needReloadVideo = false;
  AdvTypes _currentType = AdvTypes::RewardedVideo;
};
