#pragma once

#include "engine/scene/Node.h"

class Label;
class Sprite;

// An on/off switch: a knob that slides on a track, beside a caption. The knob is the pressable part, and its touch area
// spans the track.
class SwitchView : public Component {
public:
  void Fields(FieldList& fields) override;

  void Show(bool on);
  void OnPress(const Object* owner, Action flip);

private:
  Ref<Sprite> knob, track;
  Ref<Label> caption;
  Ref<Sprite> icon;   // Optional. Its sprite's name holds "on" or "off", and neither of them anywhere else.
  float travel = 30;  // From the middle to either of the knob's places.
};
