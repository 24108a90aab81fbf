/*
 * Shows each hit on a nut, either as a slide into another nut or as a crack in place. A slide ends
 * by freeing the view, and so does the flight of an emptied shell, while a nut that is only
 * cracked keeps its view. The caller's callback runs when the slide ends or, for a crack, after
 * the delay and just before the picture changes.
 */
#include "mechanics/nuts/NutGemViewState.h"

#include "board/views/BoardSpace.h"
#include "board/views/GemView.h"
#include "board/views/effects/Effects.h"
#include "board/views/effects/Skew.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "mechanics/flights/ConditionFlights.h"
#include "mechanics/nuts/NutGemData.h"

void NutGemViewState::Load(GemPtr shownGem, GemView& shownOn) {
  BaseGemViewState::Load(std::move(shownGem), shownOn);
  Hide("gem");
  Show("nut_gem", GemLibrary::IsNutItemState1(gem->libItem) ? "nut_full" : "nut_broked");
}

void NutGemViewState::ShowHint() { Part("nut_gem").Get<Skew>().Replay(); }

void NutGemViewState::Blow(const ShowPartsFunc&, Action callback) {
  auto* const nut = dynamic_cast<NutGemData*>(gem.get());
  // The target is cleared as it is read, so a later blow is not taken for the same slide.
  if (nut && nut->TargetToBlowCell)
    return SlideInto(std::exchange(nut->TargetToBlowCell, nullptr), std::move(callback));

  // The state is read now: the nut may take its next hit before this one has been shown.
  view->After(timeBeforeBlowEffect, Bind(this, [this, callback, emptied = view->IsBlown()] {
                Call(callback);
                UpdateSequenceCurrentView(emptied);
              }));
}

void NutGemViewState::SlideInto(const CellData* target, Action callback) {
  constexpr float kDepth = -4.1f;
  view->Settle();
  // The target gets the same depth, so the tween moves the nut only across the board.
  view->node().position.z = kDepth;
  TweenTo<PositionTween>(view->node(), BoardSpace::At(target, kDepth), TIME_SWAP_TO_TARGET, Curve::EaseIn())
      .onFinished.Add(this, [this, callback] {
        FreeView();
        Call(callback);
      });
}

void NutGemViewState::UpdateSequenceCurrentView(bool emptied) {
  Node& nut = Show("nut_gem", emptied ? "nut_empty" : "nut_broked");
  // A hint may still be swaying this same part, so it is stopped before the crack plays.
  nut.Get<Skew>().Stop();
  nut.Get<Animator>().Play("crack");
  ShowEffect(emptied ? "Gems/nut_parts_second_grade" : "Gems/nut_parts_first_grade", view->node());
  // The empty shell stays in view for 0.75 seconds before it flies off.
  if (emptied) view->After(TIME_BLOW_EFFECT, Bind(this, &NutGemViewState::FlyOutToConditionsPanel));
}

void NutGemViewState::FlyOutToConditionsPanel() {
  // The flight starts from the view's node, so the view is freed only afterwards.
  ConditionBird::LaunchNut(view->node());
  FreeView();
}
