/*
 * Shows a ravel's state by firing animator triggers and plays its end as a timed task. Kill starts
 * DestroyRavel, which launches the last needle, lowers the level's count and, two beats later,
 * swaps the picture for a flyer. The flyer is given the callback that destroys the node and then
 * tells the caller.
 */
#include "mechanics/ravel/RavelController.h"

#include "board/PlayPanel.h"
#include "engine/motion/Animator.h"
#include "engine/templates/Fields.h"
#include "level/LevelData.h"
#include "mechanics/flights/GoalFlyers.h"

REGISTER_COMPONENT(RavelController);

void RavelController::SetInitialState(int itemId) {
  if (!_orvexAnimator) _orvexAnimator = node().FindBelow<Animator>();
  // Id 28 gives state 0 and id 29 state 1; for other values SetState fires nothing.
  _stateNum = itemId - LAST_STATE_ID;
  // An animator that cannot take a trigger yet shows at once the needles that the ravel has.
  if (!_orvexAnimator->IsActiveAndEnabled()) {
    if (_stateNum == 1) _orvexAnimator->Play("two_needles");
    if (_stateNum == 0) _orvexAnimator->Play("one_needle");
  }
  SetState(_stateNum);
  _bInited = true;
}

void RavelController::SetState(int stateNum) {
  _stateIndex = stateNum;
  if (stateNum == 1) LaunchLeftNeedle();
  if (stateNum == 0) LaunchTopNeedle();
}

void RavelController::Fire(const std::string& trigger) {
  if (_orvexAnimator && _orvexAnimator->IsActiveAndEnabled()) _orvexAnimator->SetTrigger(trigger);
}

void RavelController::Kill(Action onRavelDestroy, Action onAnimBegin) {
  Run(DestroyRavel(
      [ravel = Ref(node()), onRavelDestroy] {
        Destroy(ravel);
        Call(onRavelDestroy);
      },
      std::move(onAnimBegin)));
}

Task RavelController::DestroyRavel(Action onFlyerLand, Action onAnimBegin) {
  constexpr float kBeat = 0.25f;
  LaunchRightNeedle();
  // Lowered before the first wait, so code that runs during the half second of animation already
  // counts one ravel fewer.
  --PlayPanel::instance->level->cells.currentRavelCount;
  co_await Seconds(kBeat);
  Call(onAnimBegin);
  co_await Seconds(kBeat);
  LaunchFlyer(std::move(onFlyerLand));
}

void RavelController::LaunchFlyer(Action onFlyerLand) {
  _orvexAnimator->node().SetActive(false);
  GoalFlyer::Launch("Mechanics/ravel_flyer", node(), "ico_conditions_ravel_60x60", std::move(onFlyerLand));
}
