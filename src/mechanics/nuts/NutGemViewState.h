#pragma once

#include "board/views/looks/BaseGemViewState.h"

// The look of a nut. Its blow shows the hit that the nut has just taken: a crack, the emptied shell flying off to the
// goals panel, or the slide into the nut that a match leaves.
class NutGemViewState : public BaseGemViewState {
public:
  using BaseGemViewState::Blow;

  static constexpr float TIME_SWAP_TO_TARGET = 0.275f, TIME_BLOW_EFFECT = 0.75f, TIME_FLY_OUT_EFFECT = 1.2f;
  // The board sets this before each hit.
  static inline float timeBeforeBlowEffect = 0.1f;

  void Load(GemPtr shownGem, GemView& shownOn) override;
  void ShowHint() override;
  void Blow(const ShowPartsFunc& showPartsFunc, Action callback) override;
  // The board may give the view to another gem.
  void Cleanup() override { Hide("nut_gem"); }

private:
  void SlideInto(const CellData* target, Action callback);
  void UpdateSequenceCurrentView(bool emptied);
  void FlyOutToConditionsPanel();
};
