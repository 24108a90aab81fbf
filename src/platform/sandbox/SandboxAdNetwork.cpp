/*
 * Plays adverts as cards, and reports their course through the advert's callbacks. An advert must
 * be loaded before it is shown, and each load is good for one showing. Reports wait for a later
 * tick and hold the advert by shared pointer, so it outlives them even if the game lets go of it;
 * Destroy silences those still to come.
 */
#include "platform/sandbox/SandboxAdNetwork.h"

#include "base/Service.h"
#include "platform/Environment.h"

namespace {

constexpr char kService[] = "advert", kRewarded[] = "rewarded", kInterstitial[] = "interstitial";
constexpr float kSecondsShown = 3;

// Has to be owned by a shared_ptr, since Later and Show call shared_from_this.
class SandboxAdvert : public Advert, public std::enable_shared_from_this<SandboxAdvert> {
public:
  SandboxAdvert(Sandbox& frame, std::string formatName, std::string adUnitId)
      : sandbox(frame), format(std::move(formatName)), unit(std::move(adUnitId)) {}

  void Load() override {
    Record("load");
    Later([this] {
      // Network and stock are looked up when the answer falls due, not when Load is called.
      loaded = sandbox.online && Service<Environment>().Setting("sandboxAdverts")[format].BoolOr(false);
      loaded ? Call(onLoaded) : Call(onFailedToLoad, "No fill");
    });
  }

  void Show() override {
    // Showing an advert that is not loaded does nothing, and calls nothing back.
    if (!std::exchange(loaded, false)) return;
    Record("show");
    // Queued before Ask, so that onOpening comes first even when a scripted outcome is due on the
    // same tick.
    Later([this] { Call(onOpening); });
    Card card{.title = format == kRewarded ? "Rewarded video" : "Advert",
              .text = "An advert would play here for a few seconds.\nThis is a test: no money moves.",
              .choices = {"Skip"},
              .seconds = kSecondsShown};
    sandbox.Ask(kService, std::move(card), [self = shared_from_this()](Outcome outcome) { self->End(outcome); });
  }

  bool IsLoaded() const override { return loaded; }
  void Destroy() override { destroyed = true; }
  std::string MediationAdapterClassName() const override { return "Sandbox"; }

private:
  void End(Outcome outcome) {
    // Ask calls End directly, without the check in Later.
    if (destroyed) return;
    if (format == kRewarded && outcome == Outcome::Failure) {
      Call(onFailedToShow, "The video could not be played");
      return;
    }
    // The reward is reported a tick before onClosed. A failed rewarded video gets neither, while
    // an interstitial closes whatever the outcome.
    if (format == kRewarded && outcome == Outcome::Success) Call(onUserEarnedReward, 1, "reward");
    Later([this] { Call(onClosed); });
  }

  void Later(Action report) {
    sandbox.Later([self = shared_from_this(), report] {
      if (!self->destroyed) report();
    });
  }

  void Record(std::string_view call) {
    sandbox.Record(kService, call, Json::Object({{"format", format}, {"unit", unit}}));
  }

  Sandbox& sandbox;
  std::string format, unit;
  bool loaded = false, destroyed = false;
};

}  // namespace

void SandboxAdNetwork::Initialize(Action done) {
  sandbox.Record(kService, "initialize");
  sandbox.Later(std::move(done));
}

std::shared_ptr<Advert> SandboxAdNetwork::CreateRewarded(const std::string& adUnitId) {
  return std::make_shared<SandboxAdvert>(sandbox, kRewarded, adUnitId);
}

std::shared_ptr<Advert> SandboxAdNetwork::CreateInterstitial(const std::string& adUnitId) {
  return std::make_shared<SandboxAdvert>(sandbox, kInterstitial, adUnitId);
}
