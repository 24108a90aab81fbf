#pragma once

#include "engine/input/Collider.h"

class Sprite;

// A collider that can be switched off and that shows its state. Listen to `onClick`, or to `onPress`.
class Button : public Collider, public PointerHandler {
public:
  void Fields(FieldList& fields) override;
  bool Responds() const override { return interactive; }

  // A button that is not enabled stays in view and raises nothing.
  bool isEnabled() const { return interactive; }
  void SetIsEnabled(bool on);
  void SetNormalSprite(std::string name);

  Ref<Sprite> face;  // By default the first sprite at or below the node.
  // Without a disabled sprite the face is dimmed instead.
  std::string pressedSprite, disabledSprite;

protected:
  void OnEnable() override;
  void OnPointerPress(bool pressed) override;

private:
  void ShowState(bool pressed);

  std::string normalSprite;
  bool interactive = true;
  bool dimmed = false, swapped = false;
};

// A button that flips at each click, before its click listeners run.
class Toggle : public Button {
public:
  void Fields(FieldList& fields) override;

  bool value() const { return on; }
  // Raises `onChange` if the value changes, but never `onClick`.
  void SetValue(bool newValue);

  Ref<Node> checkmark;  // Active while the toggle is on.
  Event<bool> onChange;

protected:
  void OnEnable() override;
  void OnPointerClick() override { SetValue(!on); }

private:
  bool on = false;
};
