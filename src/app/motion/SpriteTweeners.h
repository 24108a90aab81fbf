#pragma once

#include "engine/scene/Node.h"

// Moves one value of a sprite evenly between two authored ends.
class SpriteTweener : public Component {
public:
  void Fields(FieldList& fields) override;

  // Starts from the beginning of that direction.
  void Play(bool forward);

  float speed = 1;  // The duration, in seconds.
  bool isPlayOnEnable = false;

protected:
  void OnCreate() override;
  void OnFrame() override;
  // 0 is `from` and 1 is `to`.
  virtual void Show(float fraction) = 0;

private:
  bool isRunning = false, isForward = true;
  float elapsed = 0;
};

class sk2dQVColorTweener : public SpriteTweener {
public:
  void Fields(FieldList& fields) override;

  Color from, to;

protected:
  void Show(float fraction) override;
};

class sk2dQVScaleTweener : public SpriteTweener {
public:
  void Fields(FieldList& fields) override;

  Vec3 from{1}, to{1};

protected:
  void Show(float fraction) override { node().scale = Lerp(from, to, fraction); }
};
