/*
 * Works out the transforms that carry world and interface positions to the screen and back. The
 * free functions choose the camera by whether a node has a Panel above it, then multiply or invert
 * its transform. Nothing is cached, so a moved node or changed zoom shows in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/Screen.h"
#include "engine/input/Collider.h"
#include "engine/render/Survey.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(WorldCamera);
REGISTER_COMPONENT(UICamera);

void WorldCamera::Fields(FieldList& fields) { fields("zoom", zoom); }

Transform WorldCamera::toScreen() const {
  // On an 800 by 600 screen, zoom 2 and a node at (100, 50) give the origin (200, 200), so the
  // node lands on (400, 300), the middle.
  return Transform::Of({Screen::size() / 2.f - Vec2(node().worldPosition()) * zoom, 0}, 0, {zoom, zoom, 1});
}

Rect WorldCamera::extents() const { return Rect::Around(node().worldPosition(), Screen::size() / zoom); }

std::vector<Ref<Collider>> WorldCamera::RayCast(Vec2 screenPoint) const {
  std::vector<Ref<Collider>> hits;
  for (const Sighting& sighting : Survey(Role::Collider)) {
    auto& collider = static_cast<Collider&>(*sighting.component);
    // The survey runs back to front, so inserting at the front leaves the nearest first.
    if (!sighting.interface && collider.Covers(sighting, screenPoint)) hits.insert(hits.begin(), collider);
  }
  return hits;
}

Transform UICamera::toScreen() { return {.origin = {Screen::size() / 2.f, 0}}; }

Transform CameraToScreen(bool interface) {
  return interface || !WorldCamera::current ? UICamera::toScreen() : WorldCamera::current->toScreen();
}

Transform NodeToScreen(const Node& node) {
  return CameraToScreen(node.HasRoleAbove(Component::Role::Panel)) * node.toWorld();
}

Vec2 ScreenPointOf(const Node& node) { return NodeToScreen(node).origin; }

Vec2 ScreenToWorldOf(const Node& node, Vec2 screenPoint) {
  return CameraToScreen(node.HasRoleAbove(Component::Role::Panel)).Inverse().Apply(screenPoint);
}
