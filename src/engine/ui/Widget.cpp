/*
 * Works out where a widget's box lies about its node, and gathers such boxes over a subtree. box()
 * combines the measured size with the pivot. WidgetBounds finds the transform from the content's
 * space to the asked one, then Enclose walks down with it, growing one shared optional rectangle.
 */
#include "engine/ui/Widget.h"

#include <cctype>

#include "engine/render/Painter.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Panel.h"

REGISTER_COMPONENT(Widget);
REGISTER_COMPONENT(Shade);

namespace {

// Must keep the order of Side, because ParseField casts the index: "right" is 5, which Pivot turns
// into (1, 0.5).
constexpr const char* kSideNames[] = {"topLeft", "top",        "topRight", "left",       "center",
                                      "right",   "bottomLeft", "bottom",   "bottomRight"};

void Enclose(const Node& node, const Transform& placement, std::optional<Rect>& bounds) {
  const auto include = [&](const Rect& box) {
    // The first box is united with itself, so no empty rectangle at the origin widens the result.
    bounds = placement.Apply(box).Union(bounds.value_or(placement.Apply(box)));
  };
  // An inverted clip does not confine its content, so such a panel is measured through its
  // widgets.
  if (const Ref<Panel> panel = node.Find<Panel>(); panel && panel->Clips() && !panel->invertClip) {
    include(panel->clipBox());
    return;
  }
  for (const Ref<Widget>& widget : node.FindAll<Widget>()) {
    if (widget->enabled() && !widget->box().empty()) include(widget->box());
  }
  for (const auto& child : node.childList()) {
    if (child->IsActive()) Enclose(*child, placement * child->toParent(), bounds);
  }
}

}  // namespace

void ParseField(std::string_view text, Pivot& value, const Node& holder) {
  if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
    value = static_cast<Side>(ParseChoice(text, kSideNames));
  } else {
    ParseField(text, value.fraction, holder);
  }
}

void Widget::Fields(FieldList& fields) { fields("size", size)("pivot", pivot)("color", color)("depth", depth); }

Rect Widget::box() const {
  // A centred 100 by 40 box runs from (-50, -20) to (50, 20).
  const Vec2 extent = Measure(), corner = -extent * (pivot ? *pivot : NaturalPivot()).fraction;
  return {corner, corner + extent};
}

void Shade::Paint(Painter& painter) const { painter.Fill(nullptr, QuadOf(box()), {}, color); }

Rect WidgetBounds(const Node& content, const Node& relativeTo) {
  // Going up by local placements keeps the answer right while an ancestor is scaled to nothing.
  Transform placement;
  if (content.IsWithin(relativeTo)) {
    for (const Node* node = &content; node && node != &relativeTo; node = node->parent())
      placement = node->toParent() * placement;
  } else {
    placement = relativeTo.toWorld().Inverse() * content.toWorld();
  }
  std::optional<Rect> bounds;
  Enclose(content, placement, bounds);
  return bounds.value_or(placement.Apply(Rect()));
}
