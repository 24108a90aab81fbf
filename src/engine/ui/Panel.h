#pragma once

#include "engine/scene/Node.h"

// Makes its node and all below it part of the interface, and may clip them.
class Panel : public Component {
public:
  Role role() const override { return Role::Panel; }
  void Fields(FieldList& fields) override;

  // The node's own alpha: at 0 the panel is not drawn and takes no input.
  float alpha() const { return node().alpha; }
  void SetAlpha(float alpha) { node().alpha = alpha; }

  bool Clips() const { return clip.x > 0 && clip.y > 0; }
  Rect clipBox() const { return Rect::Around(clipCenter, clip); }
  // Whether any of the widgets at or below that node lies in the panel's visible area.
  bool IsVisible(const Node& content) const;

  int depth = 0;  // Adds to the depths of the panels above it. A deeper panel covers a shallower one.
  Vec2 clip{0}, clipCenter{0};
  bool invertClip = false;  // Cuts the box out instead.
};
