#pragma once

#include "engine/Screen.h"
#include "engine/scene/Node.h"

class Label;

// The veil that hides a scene switch.
class SplashController : public Component {
public:
  static inline Ref<SplashController> instance;

  void Fields(FieldList& fields) override;

protected:
  void OnCreate() override;

private:
  // Turns the child "Back" of `texture`, which is drawn upright, with the screen, and makes it cover it amply.
  void UpdateOrientation(ScreenOrientation orientation);

  Ref<Node> texture;
  Ref<Label> label;
};
