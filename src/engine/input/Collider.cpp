/*
 * Tells whether a screen point hits a node's box, which is the explicit size if one is set, else
 * the widget's box, else the node's measured bounds.
 */
#include "engine/input/Collider.h"

#include "engine/render/Survey.h"
#include "engine/templates/Fields.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(Collider);

void Collider::Fields(FieldList& fields) { fields("size", size)("center", center); }

Rect Collider::box() const {
  if (size != Vec2(0)) return Rect::Around(center, size);
  const Ref<Widget> widget = node().Find<Widget>();
  return widget ? widget->box() : WidgetBounds(node());
}

bool Collider::Covers(const Sighting& sighting, Vec2 screenPoint) const {
  // The upright rectangle around the box on screen is tested first; a rotated box leaves that
  // rectangle's corners uncovered, so the point is then taken back into the node's own space.
  const Rect own = box(), around = sighting.toScreen.Apply(own);
  return sighting.IsShownAt(screenPoint) && !around.empty() && around.Contains(screenPoint) &&
         own.Contains(sighting.toScreen.Inverse().Apply(screenPoint));
}
