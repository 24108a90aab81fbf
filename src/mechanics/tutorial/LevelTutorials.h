#pragma once

#include "levelscene/hud/LevelUI.h"
#include "mechanics/tutorial/TutorialLevel.h"

// The tutorials that the first levels bring. TODO(mechanics/tutorial): they show no step yet, so each stands for a
// tutorial that the player has already finished.
class StandardTutorialLevel : public TutorialLevel {
protected:
  void OnCreate() override {
    instance = this;
    tutorialComplete = true;
  }
  // A finished tutorial leaves the boosts bar as the level has it without one: shown, in colour and enabled.
  void OnFirstFrame() override {
    if (!LevelUI::instance) return;
    LevelUI::instance->SetBoostsActive(true);
    LevelUI::instance->ShowBoosts();
  }
};

class BoostsTutorialLevel : public StandardTutorialLevel {};
