#pragma once

#include "engine/motion/Curve.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

class Animator;
class PositionTween;

// Deforms the sprite on its node: a jelly shear that an animator drives, or a widening whenever a bob touches down.
// Vertices are offsets of the sprite's corners.
class Skew : public Component {
public:
  enum class AnimationComponent { Animator, Animation };
  enum class AnimationType { Jelly, Bubble };

  struct AnimatorSection {
    std::string animationClip;  // The animator's state whose end is the effect's.
    bool Loop = false, useLocalOffset = false;
    float offsetFactor = 1;
  };
  struct AnimationSection {
    Curve tweenPosCurve, effectCurve;
    Vec3 toPositionOffset{0};
    float duration = 0.4f, accuracy = 20;
  };

  void Fields(FieldList& fields) override;

  // Does nothing while an effect runs.
  void Play();
  // Starts afresh from the undeformed sprite.
  void Replay();
  // A bob goes on to its next low point.
  void Stop();
  void Clear() { startVerts = {}; }
  void SetStartVerts(const Quad& verts) { startVerts = verts; }

  AnimationComponent playUse = AnimationComponent::Animator;
  AnimationType type = AnimationType::Jelly;
  AnimatorSection animatorSection;
  AnimationSection animationSection;
  float skew = 0, skewPower = 0.01f;
  bool isPlaying = false;
  bool needResetToStartVerts = true;

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDisable() override;

private:
  void StartBob();
  void UpdateJelly();
  void UpdateBubble();
  Task BubbleTouch();

  Quad origVerts{}, startVerts{};
  Ref<Animator> animator;
  Ref<PositionTween> tweenPosition;
  TaskHandle touch;
  bool isAnimationSectionPlay = false;
  float animDelay = 0;
};

// A jelly shear that is always on. The key P plays it.
class SkewRaw : public Component {
public:
  void Fields(FieldList& fields) override;

  void Play();

  float skew = 0;

protected:
  void OnFrame() override;
};
