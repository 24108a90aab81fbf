#pragma once

#include "base/Ref.h"
#include "shop/adverts/AdvDynamicLibrary.h"
#include "shop/adverts/IAdv.h"

// The game's one way to adverts. A screen asks whether one is ready, sets the two callbacks and has it shown.
class AdvertisementManager {
public:
  static AdvertisementManager& Instance();

  void InitAdvertisement();
  // From the text of a sync reply.
  void UpdateAds(const std::string& json);

  // Also starts loading what is not loaded.
  bool CheckReadyFlag();
  bool CheckReadyFlagByFormat(AdvTypes advFormat);
  // The formats take turns while both are loaded. Asking uses the turn up.
  AdvTypes nextAdvFormat();

  // The loading overlay stays until the advert has ended.
  void ShowAdvertisement() { ShowAdvertisement(nextAdvFormat()); }
  void ShowAdvertisement(AdvTypes advType);
  void OnAdShownEventInvoke(AdResult adResult, AdvTypes type);

  void GiveReward() { CallOnce(OnReward); }
  void SendFailed() { CallOnce(OnFiled); }
  void SetNullAdvertisement() { CurrentAdvertisementController = nullptr; }

  AdvPtr CurrentAdvertisementInfo;  // The rewarded video's entry; null if the server has named none.
  IAdv* CurrentAdvertisementController = nullptr;
  // Each is cleared only when it fires, so after a skipped video both wait for the next advert, whoever shows it.
  // Wrap them in Bind, so that they end with their window. A closed interstitial earns the reward too.
  Action OnReward, OnFiled;

private:
  AdvertisementManager() = default;

  AdvTypes _lastAdvType = AdvTypes::Interstitial;
  AdvDynamicLibrary _advLib;
};
