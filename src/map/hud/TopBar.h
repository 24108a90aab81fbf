#pragma once

#include "engine/scene/Node.h"

class Collider;
class Label;
class PositionTween;

// The coins, the lives with their timer, and the gear, as every full-screen interface shows them. The template is
// Skin/TopBar; any of its parts may be left out.
class TopBar : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  void OnMoneyChange();
  void OnLifesChange();
  void UpdateLifeTime();
  static void OnMoneyClick();
  static void OnLivesClick();
  static void OnSettingsClick();

  Ref<Label> moneyCountLabel, lifeCountLabel, lifeTimeLabel;
  Ref<Collider> moneyBtn, livesBtn, settingsBtn;
  Ref<PositionTween> timerSlide;  // If set, it tucks the timer away while the lives are full.
};
