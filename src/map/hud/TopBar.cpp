/*
 * Connects the shared top bar controls to a screen and slides the life timer to its place whenever
 * the lives change.
 */
#include "map/hud/TopBar.h"

#include "engine/motion/Tween.h"
#include "engine/templates/Fields.h"
#include "player/UserData.h"

REGISTER_COMPONENT(TopBar);

void TopBar::Fields(FieldList& fields) {
  controls.Fields(fields);
  fields("timerSlide", timerSlide);
}

void TopBar::OnFirstFrame() {
  controls.ListenToButtons(*this);
  controls.FollowCounters(*this);
  UserData::instance().life.onLifesChange.Add(this, &TopBar::UpdateLifeTime);
  // The listener hears only later changes, so the present state is shown by hand.
  UpdateLifeTime();
}

void TopBar::UpdateLifeTime() {
  TopBarControls::UpdateLifeTime(*this, controls.lifeTimeLabel, [this](Vec3 place) {
    if (!timerSlide || timerSlide->to == place) return;
    // Starting from the present value lets a slide that is interrupted halfway turn without a
    // jump.
    timerSlide->from = timerSlide->value();
    timerSlide->to = place;
    timerSlide->Restart();
  });
}
