#pragma once

#include <optional>

#include "engine/scene/Node.h"

enum class Axis { Horizontal, Vertical };
inline constexpr const char* kAxisNames[] = {"horizontal", "vertical"};

// Slides `content` behind the clipping Panel on its node. A drag on any collider at or below the node moves it, and
// so does the wheel; let go, it glides on and springs back inside its ends.
class ScrollView : public Component {
public:
  void Fields(FieldList& fields) override;

  // The content's position along the axis.
  float offset() const { return content->position[axisIndex()]; }
  void SetOffset(float newOffset);
  // The nearest offset at which the content fills the view, or lies at its start if it is too short.
  float Clamped(float wanted) const;
  // Jumps to the content's left or top end.
  void ResetPosition();
  // Glides to an offset; `onStopped` follows.
  void SpringTo(float newOffset);
  void CenterOn(const Node& item) { SpringTo(OffsetCentering(item)); }
  float OffsetCentering(const Node& item) const;
  // The content's active child that is nearest the middle, or will be when the spring rests.
  Ref<Node> centeredChild() const;
  std::optional<float> springTarget() const { return target; }
  bool IsDragging() const { return held; }

  // For the pointer.
  void Grab();
  void Drag(Vec2 screenDelta);
  void Release();
  void Wheel(int notches);

  Ref<Node> content;  // A child of this node.
  Axis axis = Axis::Vertical;
  bool bounded = true;  // Off for a list without ends.
  bool snaps = false;   // Comes to rest with a child in the middle.
  float springStrength = 10;
  Event<> onMoved, onStopped, onDragStarted, onDragFinished;

protected:
  void OnFrame() override;

private:
  int axisIndex() const { return axis == Axis::Horizontal ? 0 : 1; }
  Ref<Node> ChildCenteredAt(float wanted) const;
  void Move(float newOffset);

  std::optional<float> target;
  float velocity = 0, draggedThisFrame = 0;
  bool held = false, moved = false;
};
