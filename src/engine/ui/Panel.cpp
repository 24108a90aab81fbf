/*
 * Lists a panel's fields and tests whether a node's widgets show through its clipping.
 */
#include "engine/ui/Panel.h"

#include "engine/templates/Fields.h"
#include "engine/ui/Widget.h"

REGISTER_COMPONENT(Panel);

void Panel::Fields(FieldList& fields) {
  fields("depth", depth)("clip", clip)("clipCenter", clipCenter)("invertClip", invertClip);
}

bool Panel::IsVisible(const Node& content) const {
  if (!Clips()) return true;
  const Rect bounds = WidgetBounds(content, node());
  // With an inverted clip, content is hidden only when it lies wholly inside the box.
  return invertClip ? clipBox().Intersection(bounds) != bounds : clipBox().Overlaps(bounds);
}
