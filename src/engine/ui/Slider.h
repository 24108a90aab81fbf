#pragma once

#include "engine/input/Collider.h"

class Sprite;

// A value from 0 to 1, shown as the filled part of the widget on its node. With a collider there too, the player can
// set it.
class Slider : public Component, public PointerHandler {
public:
  void Fields(FieldList& fields) override;

  float value() const { return amount; }
  // Clamps, and raises `onChange` only on a change.
  void SetValue(float newValue);

  Ref<Sprite> foreground;  // A child that lies on the track.
  Ref<Node> thumb;
  Event<float> onChange;

protected:
  void OnEnable() override { Show(); }
  void OnPointerPress(bool pressed) override;
  void OnPointerDrag(Vec2) override { FollowPointer(); }

private:
  void Show();
  void FollowPointer();

  float amount = 0;
};
