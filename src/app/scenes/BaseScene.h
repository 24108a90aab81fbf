#pragma once

#include "engine/Screen.h"
#include "engine/scene/Node.h"

// The base of every scene's controller. A step that is overridden calls the base step first.
class BaseScene : public Component {
public:
  // Runs at the first frame, and again whenever the screen has turned.
  virtual void UpdateOrientation(ScreenOrientation) {}

protected:
  void OnFirstFrame() override;
  void OnDestroy() override;
};
