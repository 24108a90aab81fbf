#pragma once

#include "engine/motion/Curve.h"
#include "engine/scene/Node.h"

// Moves one value of its node from `from` to `to`. It plays while enabled, so from the moment it is added; one that
// plays once disables itself at its end and can be played again.
class Tween : public Component {
public:
  enum class Style { Once, Loop, PingPong };

  void Fields(FieldList& fields) override;

  // Both go on from where the tween stands.
  void PlayForward() { Play(1); }
  void PlayBackwards() { Play(-1); }
  // Goes back to `from`, and shows it.
  void ResetToBeginning();
  void Restart() {
    ResetToBeginning();
    PlayForward();
  }
  // How far it has come, from 0 to 1, before the curve.
  float progress() const { return factor; }

  float duration = 1, delay = 0;
  Curve curve;
  Style style = Style::Once;
  bool ignoreTimeScale = false;
  bool removeWhenFinished = false;
  Event<> onFinished;

protected:
  void OnEnable() override { waited = 0; }
  void OnFirstFrame() override { Show(curve(factor)); }
  void OnFrame() override;
  virtual void Show(float fraction) = 0;

private:
  void Play(float newDirection);

  float factor = 0, direction = 1, waited = 0;
};

template <class Value>
class TweenOf : public Tween {
public:
  // The node's value, whether or not the tween is playing.
  virtual Value value() const = 0;
  virtual void SetValue(Value value) = 0;

  Value from{}, to{};

protected:
  void Show(float fraction) override { SetValue(Lerp(from, to, fraction)); }
};

class PositionTween : public TweenOf<Vec3> {
public:
  void Fields(FieldList& fields) override;
  Vec3 value() const override { return node().position; }
  void SetValue(Vec3 value) override { node().position = value; }
};

class ScaleTween : public TweenOf<Vec3> {
public:
  ScaleTween() { from = to = Vec3(1); }
  void Fields(FieldList& fields) override;
  Vec3 value() const override { return node().scale; }
  void SetValue(Vec3 value) override { node().scale = value; }
};

class RotationTween : public TweenOf<float> {
public:
  void Fields(FieldList& fields) override;
  float value() const override { return node().rotation; }
  void SetValue(float value) override { node().rotation = value; }
};

// Fades the node with all that is below it.
class AlphaTween : public TweenOf<float> {
public:
  AlphaTween() { to = 1; }
  void Fields(FieldList& fields) override;
  float value() const override { return node().alpha; }
  void SetValue(float value) override { node().alpha = value; }
};

// Tints the widget on the node.
class ColorTween : public TweenOf<Color> {
public:
  void Fields(FieldList& fields) override;
  Color value() const override;
  void SetValue(Color value) override;
};

// Starts a new tween from the node's present value, which removes itself at its end. It takes over from an earlier
// one of its kind that was started this way; that one's `onFinished` is then never raised.
//
//   TweenTo<ScaleTween>(node(), Vec3(1), 0.2f, Curve::Spring()).onFinished.Add(this, &Star::Land);
template <class Kind>
Kind& TweenTo(Node& node, const decltype(Kind::to)& to, float seconds, Curve curve = {}) {
  for (const Ref<Kind>& earlier : node.FindAll<Kind>()) {
    if (earlier->removeWhenFinished) DestroyNow(earlier.get());
  }
  Kind& tween = node.Add<Kind>();
  tween.from = tween.value();
  tween.to = to;
  tween.duration = seconds;
  tween.curve = std::move(curve);
  tween.removeWhenFinished = true;
  return tween;
}
