#include "engine/render/Survey.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <tuple>

#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace {

using Role = Component::Role;

void EnterPanel(const Panel& panel, Sighting& place) {
  if (!std::exchange(place.interface, true)) place.toScreen = UICamera::toScreen() * panel.node().toWorld();
  place.panelDepth += panel.depth;
  if (!panel.enabled() || !panel.Clips()) return;
  const Rect window = place.toScreen.Apply(panel.clipBox());
  if (panel.invertClip) {
    place.hole = window;
  } else {
    place.clip = place.clip.Intersection(window);
  }
}

void Visit(const Node& node, Sighting place, Role role, std::vector<Sighting>& sightings) {
  constexpr float kInvisible = 0.002f;
  // The children are asked for together, while this node is looked at, rather than each in turn when it is reached.
  for (const auto& child : node.childList()) ScenePool::Prefetch(child.get(), sizeof(Node));
  place.alpha *= node.alpha;
  if (place.alpha < kInvisible) return;
  place.toScreen = place.toScreen * node.toParent();
  if (node.ownLayer != Layer::Inherited) place.layer = node.ownLayer;

  // A collider lies at the depth of its node's widget.
  // The node tells its components' roles, so that only those that are sought are reached.
  const auto& components = node.componentList();
  int nodeDepth = 0;
  for (std::size_t index = 0; index < components.size(); ++index) {
    const Role own = node.RoleAt(index);
    if (own == Role::Panel) EnterPanel(static_cast<Panel&>(*components[index]), place);
    if (own == Role::Widget) nodeDepth = static_cast<Widget&>(*components[index]).depth;
  }
  for (std::size_t index = 0; index < components.size(); ++index) {
    const auto& component = components[index];
    if (node.RoleAt(index) != role || !component->IsActiveAndEnabled()) continue;
    place.component = component.get();
    place.depth = role == Role::Widget ? static_cast<Widget&>(*component).depth : nodeDepth;
    sightings.push_back(place);
  }
  // By now the children have come, and the lists that each will be asked for first go ahead of the walk.
  for (const auto& child : node.childList()) {
    ScenePool::Prefetch(child->componentList().data(), 64);
    ScenePool::Prefetch(child->childList().data(), 64);
  }
  for (const auto& child : node.childList()) {
    // A branch that holds nothing of the kind sought is passed over whole.
    if (child->IsActive() && child->Holding(role) > 0) Visit(*child, place, role, sightings);
  }
}

}  // namespace

std::vector<Sighting> Survey(Role role) {
  // As many as the last survey of the role found: a scene that stays the same fills it without growing it.
  static std::array<std::size_t, 4> lastCounts{};
  std::size_t& lastCount = lastCounts.at(static_cast<std::size_t>(role));
  std::vector<Sighting> found;
  found.reserve(lastCount);
  Survey(role, found);
  lastCount = found.size();
  return found;
}

void Survey(Role role, std::vector<Sighting>& found) {
  found.clear();
  Visit(Scene::root(), {.toScreen = CameraToScreen(false), .clip = {{0, 0}, Screen::size()}}, role, found);

  static std::vector<std::tuple<bool, int, int, float>> keys;
  keys.clear();
  for (const Sighting& sighting : found) {
    const bool ui = sighting.interface;
    keys.emplace_back(ui, ui ? sighting.panelDepth : static_cast<int>(sighting.layer), sighting.depth,
                      ui ? 0 : -sighting.toScreen.origin.z);
  }
  // Ties keep the order of the tree, so no two sightings are equal and there is one right order.
  const auto before = [](std::size_t a, std::size_t b) { return std::tie(keys[a], a) < std::tie(keys[b], b); };
  // The last survey's order, for each role: while nothing has changed its depth it is the order still, and a sort
  // is saved.
  static std::array<std::vector<std::size_t>, 4> lastOrders;
  std::vector<std::size_t>& order = lastOrders.at(static_cast<std::size_t>(role));
  const auto inOrder = [&] {
    for (std::size_t i = 1; i < order.size(); ++i) {
      if (!before(order[i - 1], order[i])) return false;
    }
    return true;
  };
  if (order.size() != found.size() || !inOrder()) {
    order.resize(found.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (!inOrder()) std::ranges::sort(order, before);
  }
  // The sightings are put in that order where they are, a cycle of the order at a time, which touches no memory
  // besides theirs.
  static std::vector<bool> placed;
  placed.assign(found.size(), false);
  for (std::size_t start = 0; start < found.size(); ++start) {
    if (placed[start] || order[start] == start) continue;
    Sighting first = found[start];
    std::size_t at = start;
    for (std::size_t from = order[at]; from != start; at = from, from = order[at]) {
      found[at] = found[from];
      placed[at] = true;
    }
    found[at] = first;
    placed[at] = true;
  }
}
