#pragma once

#include "engine/input/Collider.h"

class ScaleTween;
class Sprite;
class Toggle;

// Makes its node wobble down under the finger and back up.
class ButtonAnimation : public Component, public PointerHandler {
protected:
  void OnPointerPress(bool pressed) override;

private:
  Vec3 restScale{1};
  Ref<ScaleTween> wobble;
};

// Clicks when its node is pressed.
class ButtonSound : public Component, public PointerHandler {
protected:
  void OnPointerPress(bool pressed) override;
};

// Shows the state of its node's toggle in the child "Icon".
class ToggleSwitcher : public Component {
public:
  void Fields(FieldList& fields) override;
  void UpdateIcon();

  std::string activeSpriteName = "switch_active", nonactiveSpriteName = "switch_nonactive";

protected:
  void OnFirstFrame() override;

private:
  Ref<Toggle> toggle;
  Ref<Sprite> icon;
};

// Lets the player drag its node about.
class DragComponent : public Component, public PointerHandler {
protected:
  void OnPointerDrag(Vec2 delta) override { node().MoveToWorld(Vec2(node().worldPosition()) + delta); }
};
