#pragma once

#include <optional>

#include "engine/tasks/Task.h"
#include "player/UserData.h"

// One kind of period in the special offer's cycle.
struct SpecialOfferInfo {
  // With the duration that the tuning record gives that state.
  static SpecialOfferInfo Create(SpecialOfferState state);

  SpecialOfferState State = SpecialOfferState::show;
  int Duration = 0;  // In seconds.
};

// The current period. Its start is kept in the profile.
struct SpecialOfferController {
  int ProgressTime() const;
  // Negative once the period is over.
  int CalculateTimeLeft() const { return Info.Duration - ProgressTime(); }
  bool HasStateEnded() const { return CalculateTimeLeft() <= 0; }
  void WriteToUserData() const;

  SpecialOfferInfo Info;
};

// Runs the special offer's cycle: shown for a while, then hidden, for longer if the player bought it.
class SaleManager {
public:
  // The first access restores the stored period and starts the clock.
  static SaleManager& Instance();

  bool NeedShow() const { return OfferController && OfferController->Info.State == SpecialOfferState::show; }
  // Begins a period now, or with `restore` at the stored time. It does not save the profile.
  void ChangeOfferState(SpecialOfferState state, bool restore);

  std::optional<SpecialOfferController> OfferController;
  Event<> onOfferStateChange;
  Event<> onOfferTimeUpdate;  // Every second.

private:
  SaleManager();

  Task Tick();
};
