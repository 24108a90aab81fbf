#pragma once

#include "mechanics/tutorial/TutorialLevel.h"

// The tutorials that the first levels bring. TODO(mechanics/tutorial): they show no step yet, so each stands for a
// tutorial that the player has already finished.
class StandardTutorialLevel : public TutorialLevel {
protected:
  void OnCreate() override {
    instance = this;
    tutorialComplete = true;
  }
};

class BoostsTutorialLevel : public StandardTutorialLevel {};
