#pragma once

#include "platform/AdNetwork.h"
#include "platform/sandbox/Sandbox.h"

// Its adverts are cards that last three seconds. They load while the sandbox is online and the setting
// "sandboxAdverts" has their format in stock.
class SandboxAdNetwork : public AdNetwork {
public:
  explicit SandboxAdNetwork(Sandbox& frame) : sandbox(frame) {}

  void Initialize(Action done) override;
  std::shared_ptr<Advert> CreateRewarded(const std::string& adUnitId) override;
  std::shared_ptr<Advert> CreateInterstitial(const std::string& adUnitId) override;

private:
  Sandbox& sandbox;
};
