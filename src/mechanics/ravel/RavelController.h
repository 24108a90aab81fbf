#pragma once

#include "engine/scene/Node.h"

class Animator;

// A ravel on its cell. It loses a needle to each hit, and after the last one flies to the goals panel.
class RavelController : public Component {
public:
  // The element with one needle left; each further needle has the next id.
  static constexpr int LAST_STATE_ID = 28;

  void SetInitialState(int itemId);
  void SetState(int stateNum);
  void SetPrevState() { SetState(_stateIndex - 1); }
  void SetNextState() { SetState(_stateIndex + 1); }

  void LaunchTopNeedle() { Fire("top_needle_launch"); }
  void LaunchLeftNeedle() { Fire("left_needle_launch"); }
  void LaunchRightNeedle() { Fire("right_needle_launch"); }

  void Kill(Action onRavelDestroy, Action onAnimBegin);

private:
  void Fire(const std::string& trigger);
  Task DestroyRavel(Action onFlyerLand, Action onAnimBegin);
  void LaunchFlyer(Action onFlyerLand);

  bool _bInited = false;
  int _stateIndex = 0;
  int _stateNum = 0;  // The state it started in.
  Ref<Animator> _orvexAnimator;
};
