#pragma once

#include "engine/scene/Node.h"
#include "ui/TopBarControls.h"

class PositionTween;

// The top bar as a component of its own, for the screens whose interface does not carry one. On these the life timer
// ticks from the start.
class TopBar : public Component {
public:
  void Fields(FieldList& fields) override;

protected:
  void OnFirstFrame() override;

private:
  void UpdateLifeTime();

  TopBarControls controls;
  Ref<PositionTween> timerSlide;  // If set, it tucks the timer away while the lives are full.
};
