/*
 * Keeps the tree of nodes: who owns whom, which branches are active, where a node lies and how a
 * path leads to it. Adopt and Detach move branches and keep the counts of held roles right on the
 * ancestors. A change of activity is first marked through the whole branch, then each affected
 * component catches up through Reconcile. Destruction is handed to World.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/Service.h"
#include "engine/scene/World.h"

Node& Node::Create(std::string name, Node* parent) {
  return (parent ? *parent : Service<World>().root()).Adopt(std::make_unique<Node>(std::move(name)));
}

Transform Node::toWorld() const { return above ? above->toWorld() * toParent() : toParent(); }

void Node::SetWorldPosition(Vec3 place) {
  const Transform space = above ? above->toWorld() : Transform();
  const Vec3 local = space.Inverse().Apply(place);
  position = {local.x, local.y, space.depthScale == 0 ? position.z : local.z};
}

Layer Node::layer() const { return ownLayer != Layer::Inherited ? ownLayer : above ? above->layer() : Layer::Default; }

void Node::SetActive(bool active) {
  activeSelf = active;
  RefreshActivity();
}

void Node::RefreshActivity() {
  // The whole branch changes before any step runs, so that a creation step can already use its children.
  std::vector<Ref<Component>> affected;
  MarkActivity(affected);
  // A step may destroy components further down the list, whose Refs are then empty.
  for (const Ref<Component>& component : affected) {
    if (component) component->Reconcile();
  }
}

void Node::MarkActivity(std::vector<Ref<Component>>& affected) {
  // A node without a parent counts as inactive, so a branch built outside the scene runs no steps;
  // World sets the flag of the scene's root itself.
  const bool active = activeSelf && above && above->activeInHierarchy;
  // From above, descendants depend on this flag alone, so if it stays the same the branch below
  // needs no visit.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : ownedComponents) affected.emplace_back(component.get());
  for (const auto& child : ownedChildren) child->MarkActivity(affected);
}

Ref<Node> Node::parent() const { return above == &Service<World>().root() ? nullptr : above; }

void Node::SetParent(Node* newParent, Keep keep) {
  Node& target = newParent ? *newParent : Service<World>().root();
  if (target.IsWithin(*this)) throw Error("\"{}\" cannot become a child of itself", path());
  if (!above) throw Error("\"{}\" is a template or was destroyed, and cannot be moved", name);
  if (keep == Keep::World) {
    // Worked out while the node is still under its old parent, because toWorld follows above.
    const Transform space = target.toWorld(), local = space.Inverse() * toWorld();
    const float facing = scale.x < 0 ? -1 : 1;
    // The signed area is scale.x times scale.y, so dividing by scale.x also gives scale.y its
    // sign. The sign of scale.x is kept, as a flip in x and one in y differ only by a half turn.
    // With right (0, 2), up (-3, 0) and facing 1 the area is 6, which gives scales 2 and 3 and a
    // rotation of 90. At area 0 scale and rotation stay as they were.
    const float area = local.right.x * local.up.y - local.right.y * local.up.x;
    if (area != 0) {
      scale.x = facing * glm::length(local.right);
      scale.y = area / scale.x;
      rotation = glm::degrees(std::atan2(facing * local.right.y, facing * local.right.x));
    }
    MoveTo(local.origin);
    if (space.depthScale != 0) position.z = local.origin.z;
  }
  // Detach leaves activeInHierarchy as it was, so a move between two active parents runs no enable
  // or disable step.
  target.Adopt(Detach());
}

// Activity cannot change under the same parent, so this goes round Adopt and restores the link and
// the counts itself. The index is clamped after the removal: of four children three remain, and 3
// or more puts this one last.
void Node::SetSiblingIndex(int index) {
  Node& holder = *Ref<Node>(above);
  auto self = Detach();
  above = &holder;
  holder.AddHeld(held, 1);
  holder.ownedChildren.insert(holder.ownedChildren.begin() + std::clamp(index, 0, holder.childCount()),
                              std::move(self));
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (above && above->IsWithin(ancestor)); }

std::string Node::path() const { return parent() ? above->path() + "/" + name : name; }

std::vector<Ref<Node>> Node::children() const {
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(ownedChildren.size());
  for (const auto& child : ownedChildren) snapshot.emplace_back(child.get());
  return snapshot;
}

Ref<Node> Node::FindChild(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const std::string_view step = path.substr(0, path.find('/'));
  // For "Frame/Title" this leaves "Title"; on the last step the min leaves an empty path, which
  // ends the search at that child.
  const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
  if (step == ".") return FindChild(rest);
  if (step == "..") return above ? above->FindChild(rest) : nullptr;
  for (const auto& child : ownedChildren) {
    if (child->name != step) continue;
    // Siblings may share a name, so a dead end in one moves on to the next.
    if (const Ref<Node> found = child->FindChild(rest)) return found;
  }
  return nullptr;
}

Node& Node::Child(std::string_view childPath) const {
  if (const Ref<Node> child = FindChild(childPath)) return *child;
  throw Error("\"{}\" has no child \"{}\"", path(), childPath);
}

Ref<Node> Node::Search(std::string_view path) const {
  if (path.starts_with("../")) return above ? above->Search(path.substr(3)) : nullptr;
  std::vector<const Node*> starts{this};
  // The list grows as it is read, level by level, hence an index and not an iterator.
  for (std::size_t next = 0; next < starts.size(); ++next) {
    if (const Ref<Node> found = starts[next]->FindChild(path)) return found;
    for (const auto& child : starts[next]->ownedChildren) starts.push_back(child.get());
  }
  return nullptr;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *ownedChildren.emplace_back(std::move(child));
  // Parent and counts are in place before RefreshActivity, whose steps may already look at them.
  adopted.above = this;
  AddHeld(adopted.held, 1);
  adopted.RefreshActivity();
  return adopted;
}

void Node::AddHeld(const Counts& counts, int sign) {
  for (Node* node = this; node; node = node->above) {
    for (std::size_t role = 0; role < counts.size(); ++role) node->held[role] += sign * counts[role];
  }
}

void Node::AddHeld(Component::Role role, int sign) {
  for (Node* node = this; node; node = node->above) node->held[static_cast<std::size_t>(role)] += sign;
}

std::unique_ptr<Node> Node::Detach() {
  above->AddHeld(held, -1);
  auto& siblings = std::exchange(above, nullptr)->ownedChildren;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  auto self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *ownedComponents.emplace_back(std::move(component));
  attached.host = this;
  KeepRoles();
  AddHeld(attached.role(), 1);
  attached.Reconcile();
  return attached;
}

void Node::ThrowMissing(const std::type_info& type) const { throw Error("\"{}\" has no {}", path(), TypeName(type)); }

void Destroy(Node* node) {
  if (node) Service<World>().DestroyLater(*node);
}

void Destroy(Component* component) {
  if (component) Service<World>().DestroyLater(*component);
}

void DestroyChildren(Node& node) {
  for (const Ref<Node>& child : node.children()) Destroy(child);
}

void DestroyNow(Node* node) {
  if (node) Service<World>().DestroyNow(*node);
}

void DestroyNow(Component* component) {
  if (component) Service<World>().DestroyNow(*component);
}

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return name ? name.get() : type.name();
}

bool Node::HasRoleAbove(Component::Role role) const {
  for (const Node* node = this; node; node = node->above) {
    for (std::size_t index = 0; index < node->ownedComponents.size(); ++index) {
      // A component destroyed this frame is still in its list, dead, until the frame ends.
      if (node->RoleAt(index) == role && node->ownedComponents[index]->lifeline().alive()) return true;
    }
  }
  return false;
}

void Node::KeepRoles() {
  static_assert(static_cast<int>(Component::Role::Collider) < 4, "two bits hold a role");
  // Rebuilt whole, since removing a component shifts those after it. A Widget and then a Collider
  // give 1 | 3 << 2 = 13, and RoleAt(1) reads 13 >> 2 & 3 = 3.
  roles = 0;
  for (std::size_t index = 0; index < std::min(ownedComponents.size(), kRolesKept); ++index)
    roles |= static_cast<std::uint32_t>(ownedComponents[index]->role()) << (2 * index);
}
