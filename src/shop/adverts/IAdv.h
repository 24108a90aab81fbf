#pragma once

#include <string>

enum class AdvTypes { RewardedVideo = 0, Interstitial = 1 };
enum class AdResult { Failed = 0, Skipped = 1, Started = 2, Finished = 3, Ready = 4, Unknown = 5 };

// Loads and shows adverts, and reports each show to AdvertisementManager::OnAdShownEventInvoke.
class IAdv {
public:
  virtual ~IAdv() = default;

  // Whether an advert of either format is loaded. With `needLoad` it may start loading what is not.
  virtual bool CheckReadyFlag(bool needLoad) = 0;
  virtual void Init() = 0;
  virtual void ShowAd(AdvTypes advType) = 0;
  virtual bool CheckReadyFlagByFormat(AdvTypes advType) = 0;
};

// A controller, with the names under which its listener hears it.
struct Adv {
  std::string ListenerName, ShowAdListinerMethod, ReadyAdListinerMethod;
  IAdv* AdvController = nullptr;
};

class AdvBuilder {
public:
  AdvBuilder& SetListeners(std::string listenerObjectName, std::string showListinerMethod,
                           std::string readyListinerMethod) {
    adv.ListenerName = std::move(listenerObjectName);
    adv.ShowAdListinerMethod = std::move(showListinerMethod);
    return SetReadyAdListener(std::move(readyListinerMethod));
  }
  AdvBuilder& SetReadyAdListener(std::string methodName) {
    adv.ReadyAdListinerMethod = std::move(methodName);
    return *this;
  }
  AdvBuilder& WithContoller(IAdv* controller) {
    adv.AdvController = controller;
    return *this;
  }
  operator Adv() const { return adv; }

private:
  Adv adv;
};
