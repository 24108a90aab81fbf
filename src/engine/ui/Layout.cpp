/*
 * Places and sizes nodes to suit their siblings, another widget or the screen. Positions are
 * worked out in the space of the node's parent, so screen and target boxes are first brought
 * there. The arrangements share one routine and differ in the boxes and gaps they hand it. Most of
 * this runs again after the frame, so it follows whatever moved during it, while `Portrait` acts
 * only when the screen turns.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/sprites/Sprite.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(Table);
REGISTER_COMPONENT(Anchor);
REGISTER_COMPONENT(FillScreen);
REGISTER_COMPONENT(Portrait);

namespace {

// The screen in the space of a node's position.
Rect ScreenBeside(const Node& node) {
  // A node under a panel is seen by a different camera from the rest of the scene, so the screen's
  // corners are traced back through its own one.
  const Transform toWorld = CameraToScreen(node.HasRoleAbove(Component::Role::Panel)).Inverse();
  const Rect world{toWorld.Apply(Vec2(0)), toWorld.Apply(Screen::size())};
  return node.parent() ? node.parent()->toWorld().Inverse().Apply(world) : world;
}

}  // namespace

void Arrangement::Fields(FieldList& fields) {
  fields("axis", axis, kAxisNames)("perLine", perLine)("pivot", pivot)("automatic", automatic);
}

void Arrangement::OnAfterFrame() {
  if (automatic) Reposition();
}

// Works in two steps, since the pivot needs the size of the whole: first each child gets a corner
// counted rightwards and downwards, then all are moved. Widths of 50 and 30 with a gap of 10 give
// corners at 0 and 60 and a whole of 90, without a gap after the last.
void Arrangement::Arrange(const std::function<Rect(const Node&)>& boxOf, Vec2 gap, Pivot align) {
  struct Item {
    Node* node;
    Rect box;
    Vec2 corner;  // Of its box, rightwards and downwards from the top left of the whole.
  };
  std::vector<Item> items;
  for (const auto& child : node().childList()) {
    if (child->IsActive()) items.push_back({child.get(), boxOf(*child)});
  }
  const int along = axis == Axis::Horizontal ? 0 : 1, across = 1 - along;
  // Without active children this is 0, but then the loop below does not run.
  const std::size_t lineLength = perLine > 0 ? perLine : items.size();
  // Corners count downwards while fractions count upwards, hence the flipped y.
  const Vec2 lean(align.fraction.x, 1 - align.fraction.y);
  Vec2 whole(0), pen(0);
  for (std::size_t first = 0; first < items.size(); first += lineLength) {
    const std::span line(&items[first], std::min(lineLength, items.size() - first));
    float thickness = 0;
    for (const Item& item : line) thickness = std::max(thickness, item.box.size()[across]);
    pen[along] = 0;
    for (Item& item : line) {
      item.corner = pen;
      // In a row 40 high, a child 20 high with a lean of 0.5 goes 10 down.
      item.corner[across] += (thickness - item.box.size()[across]) * lean[across];
      whole = glm::max(whole, item.corner + item.box.size());
      pen[along] += item.box.size()[along] + gap[along];
    }
    pen[across] += thickness + gap[across];
  }
  const Vec2 topLeft = whole * Vec2(-pivot.fraction.x, 1 - pivot.fraction.y);
  // Takes off the box's own left and top edges, so that the box, not the node's origin, lands on
  // the corner.
  for (const Item& item : items)
    item.node->MoveTo(topLeft + Vec2(item.corner.x - item.box.min.x, -item.corner.y - item.box.max.y));
}

void Grid::Fields(FieldList& fields) { Arrangement::Fields(fields("cell", cell)); }

void Grid::Reposition() {
  // Boxes without size leave the gap as the whole distance: three children in a row sit at 0, 100
  // and 200 with the default cell.
  Arrange([](const Node&) { return Rect(); }, cell, {});
}

void Table::Fields(FieldList& fields) { Arrangement::Fields(fields("gap", gap)("align", align)); }

void Table::Reposition() {
  // The child's position is left out, as Arrange wants boxes relative to it; rotation and scale do
  // count.
  Arrange(
      [](const Node& child) { return Transform::Of(Vec3(0), child.rotation, child.scale).Apply(WidgetBounds(child)); },
      gap, align);
}

void Anchor::Fields(FieldList& fields) {
  fields("target", target)("side", side)("offset", offset)("portraitSide", portraitSide)("portraitOffset",
                                                                                         portraitOffset);
}

void Anchor::Reposition() {
  const bool upright = Screen::IsPortrait();
  Rect frame = ScreenBeside(node());
  if (target) {
    const Transform fromWorld = node().parent() ? node().parent()->toWorld().Inverse() : Transform();
    // Goes through the world, so the target may sit anywhere in the tree.
    frame = (fromWorld * target->node().toWorld()).Apply(target->box());
  }
  // A portrait value that is not set falls back to the common one.
  node().MoveTo(frame.At((upright ? portraitSide.value_or(side) : side).fraction) +
                (upright ? portraitOffset.value_or(offset) : offset));
}

void FillScreen::Fields(FieldList& fields) { fields("stretch", stretch); }

void FillScreen::OnAfterFrame() {
  Widget& widget = node().Get<Widget>();
  const Rect screen = ScreenBeside(node());
  if (stretch) {
    widget.size = screen.size();
  } else if (!widget.box().empty()) {
    // The larger ratio covers the screen: a widget of 100 by 50 on a screen of 200 by 200 is
    // scaled by 4, to 400 by 200.
    node().SetScale(std::max(screen.width() / widget.width(), screen.height() / widget.height()));
  }
  // Comes after sizing, as the centre of the box shifts with its size and scale.
  node().MoveTo(screen.center() - widget.box().center() * Vec2(node().scale));
}

void Portrait::Fields(FieldList& fields) {
  // `upright` belongs with the values: it tells which orientation's set the fields hold.
  fields("at", at)("size", size)("scale", scale)("alpha", alpha)("sprite", sprite, Asset::Sprite)("upright", upright);
}

void Portrait::OnFrame() {
  if (upright == Screen::IsPortrait()) return;
  upright = !upright;
  // Each set field trades places with the node's value, so the next turn of the screen brings the
  // old one back.
  if (at) node().MoveTo(std::exchange(*at, node().position));
  if (scale) node().SetScale(std::exchange(*scale, node().scale.x));
  if (alpha) std::swap(*alpha, node().alpha);
  if (size) std::swap(*size, node().Get<Widget>().size);
  if (sprite) node().Get<Sprite>().SetSprite(std::exchange(*sprite, node().Get<Sprite>().spriteName()));
}
