#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"

// One advert, good for one show. It reports on later frames, and goes on reporting after its owner has let go of it.
class Advert {
public:
  using Message = std::function<void(const std::string& message)>;

  virtual ~Advert() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  // It reports nothing after this.
  virtual void Destroy() = 0;
  virtual std::string MediationAdapterClassName() const = 0;

  Action onLoaded, onOpening, onClosed;
  Message onFailedToLoad;
  // A rewarded video only.
  Message onFailedToShow;
  std::function<void(double amount, const std::string& type)> onUserEarnedReward;
  // An interstitial only. Once shown, it always ends in `onClosed`.
  Action onLeavingApplication;
};

// The service that supplies adverts.
class AdNetwork {
public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(Action done) = 0;
  virtual std::shared_ptr<Advert> CreateRewarded(const std::string& adUnitId) = 0;
  virtual std::shared_ptr<Advert> CreateInterstitial(const std::string& adUnitId) = 0;
};
