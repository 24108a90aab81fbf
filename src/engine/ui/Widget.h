#pragma once

#include <optional>

#include "engine/scene/Node.h"

class Painter;

// The nine points of a box, for pivots and anchors.
enum class Side { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A point of a box, as fractions from its bottom left. In a template: two numbers, or a side such as "topLeft".
struct Pivot {
  Pivot(Side side = Side::Center) : fraction(Vec2(static_cast<int>(side) % 3, 2 - static_cast<int>(side) / 3) / 2.f) {}
  Pivot(Vec2 fractions) : fraction(fractions) {}

  Vec2 fraction;
};
void ParseField(std::string_view text, Pivot& value, const Node& holder);

// A rectangle on the screen, in the world or in the interface. By itself it draws nothing, and serves to take up
// room or to be anchored to.
class Widget : public Component {
public:
  Role role() const override { return Role::Widget; }
  void Fields(FieldList& fields) override;

  // In the node's own space.
  Rect box() const;
  float width() const { return Measure().x; }
  float height() const { return Measure().y; }

  virtual void Paint(Painter&) const {}
  // Asks for what painting will read outside the widget's own block, a moment before it is painted.
  virtual void Prefetch() const {}

  Vec2 size{0};                // An axis that is 0 follows the content.
  std::optional<Pivot> pivot;  // The point that sits on the node; by default the content's own.
  Color color;
  int depth = 0;  // A deeper widget covers a shallower one. In the world this is the sorting order.

protected:
  virtual Vec2 Measure() const { return size; }
  virtual Pivot NaturalPivot() const { return {}; }
};

// A rectangle of flat colour, for curtains and shades.
class Shade : public Widget {
public:
  void Paint(Painter& painter) const override;
};

// The box around the widgets at and below `content` that are switched on, in the space of `relativeTo`. What a
// clipping panel holds counts as that panel's box.
Rect WidgetBounds(const Node& content, const Node& relativeTo);
inline Rect WidgetBounds(const Node& content) { return WidgetBounds(content, content); }
