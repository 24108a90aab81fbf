#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Math.h"
#include "engine/scene/Component.h"

// The input layers, which are also the back-to-front order of world objects.
enum class Layer : std::uint8_t { Inherited, Default, UI, Windows, Loading, Tutorial, Overlay };

// What stays the same when a node changes parent.
enum class Keep { Local, World };

// An object of the scene. It owns its children and its components; everyone else holds a Ref.
// Its fields are laid out so that those that the walk over the scene and the frame steps read each frame fill the
// first two of the three cache lines of its block in the scene's pool; its name and tag lie in the third.
class Node final : public Object {
public:
  explicit Node(std::string nodeName) : name(std::move(nodeName)) {}
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static void* operator new(std::size_t size) { return ScenePool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { ScenePool::Free(block, size); }

  // A new, empty, active node; without a parent, at the top of the scene.
  static Node& Create(std::string name, Node* parent = nullptr);

  // Relative to the parent: y is up, a smaller z is nearer, and rotation is in degrees counter-clockwise.
  Vec3 position{0};
  Vec3 scale{1};
  float rotation = 0;
  // Fades everything below. At 0 nothing there takes input.
  float alpha = 1;

  // These two leave z as it is.
  void MoveTo(Vec2 place) { position = {place, position.z}; }
  void SetScale(float factor) { scale = {factor, factor, scale.z}; }

  Transform toParent() const { return Transform::Of(position, rotation, scale); }
  Transform toWorld() const;
  Vec3 worldPosition() const { return toWorld().origin; }
  void SetWorldPosition(Vec3 place);
  void MoveToWorld(Vec2 place) { SetWorldPosition({place, worldPosition().z}); }

  // A node is on its parent's layer unless it has been given one.
  Layer layer() const;
  void SetLayer(Layer own) { ownLayer = own; }

  bool IsActive() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  Ref<Node> parent() const;
  // The node becomes the last child; without a parent it goes to the top of the scene.
  void SetParent(Node* newParent, Keep keep = Keep::Local);
  void SetSiblingIndex(int index);
  bool IsWithin(const Node& ancestor) const;
  // The names from the top of the scene down, joined by "/".
  std::string path() const;

  // A snapshot, inactive children included.
  std::vector<Ref<Node>> children() const;
  int childCount() const { return static_cast<int>(ownedChildren.size()); }
  Node& ChildAt(int index) const { return *ownedChildren.at(index); }
  // Follows a path such as "Frame/Title" or "../Icon" through active and inactive nodes. Child throws where
  // FindChild answers none.
  Ref<Node> FindChild(std::string_view path) const;
  Node& Child(std::string_view path) const;
  // The same, but the path may start at any descendant: the shallowest one that leads to its end.
  Ref<Node> Search(std::string_view path) const;

  // Adds a component; on an active node its creation and enable steps run before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // The first component of that class or of a derived one. Get throws where Find answers none.
  template <class T>
  Ref<T> Find() const {
    for (const auto& component : ownedComponents) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& Get() const {
    if (const Ref<T> component = Find<T>()) return *component;
    ThrowMissing(typeid(T));
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> component = Find<T>();
    return component ? *component : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> FindAll() const {
    std::vector<Ref<T>> found;
    for (const auto& component : ownedComponents) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }

  // On this node and its descendants, depth first. Descendants that are switched off are passed over unless asked for.
  template <class T>
  std::vector<Ref<T>> FindAllBelow(bool inactiveToo = false) const {
    std::vector<Ref<T>> found = FindAll<T>();
    for (const auto& child : ownedChildren) {
      if (!child->activeSelf && !inactiveToo) continue;
      for (const Ref<T>& component : child->FindAllBelow<T>(inactiveToo)) found.push_back(component);
    }
    return found;
  }
  template <class T>
  Ref<T> FindBelow(bool inactiveToo = false) const {
    Ref<T> found = Find<T>();
    for (auto child = ownedChildren.begin(); !found && child != ownedChildren.end(); ++child) {
      if ((*child)->activeSelf || inactiveToo) found = (*child)->template FindBelow<T>(inactiveToo);
    }
    return found;
  }
  // On this node or the nearest ancestor.
  template <class T>
  Ref<T> FindAbove() const {
    const Ref<T> found = Find<T>();
    return found || !above ? found : above->FindAbove<T>();
  }

  // Calls a method on every such component of this node and its active descendants.
  template <class T, class... Params, class... Args>
  void Broadcast(void (T::*method)(Params...), const Args&... args) const {
    for (const Ref<T>& receiver : FindAllBelow<T>()) {
      if (receiver) (receiver.get()->*method)(args...);
    }
  }

  // How many components of that role this node and its descendants hold, active or not.
  int Holding(Component::Role role) const { return held[static_cast<std::size_t>(role)]; }
  // The role of its component at `index`, told for the first few from the node itself, without reaching the
  // component.
  Component::Role RoleAt(std::size_t index) const {
    return index < kRolesKept ? static_cast<Component::Role>(roles >> (2 * index) & 3) : ownedComponents[index]->role();
  }

  // Whether this node or one above it has a component of that role, told by the nodes without reaching the
  // components: a panel above, say, puts a node in the interface.
  bool HasRoleAbove(Component::Role role) const;

  // For the engine: the owned lists themselves, which steps and handlers may change under a loop.
  const std::vector<std::unique_ptr<Node>>& childList() const { return ownedChildren; }
  const std::vector<std::unique_ptr<Component>>& componentList() const { return ownedComponents; }
  Layer ownLayer = Layer::Inherited;
  Node& Adopt(std::unique_ptr<Node> child);
  Component& Attach(std::unique_ptr<Component> component);

private:
  friend class World;

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void MarkActivity(std::vector<Ref<Component>>& affected);
  // Adds to the counts of roles held, here and above.
  using Counts = std::array<int, 4>;
  void AddHeld(const Counts& counts, int sign);
  void AddHeld(Component::Role role, int sign);

  void KeepRoles();

  static constexpr std::size_t kRolesKept = 16;
  bool activeSelf = true, activeInHierarchy = false;
  bool kept = false;
  Counts held{};
  std::uint32_t roles = 0;  // Those of its first components, two bits each.
  Node* above = nullptr;
  std::vector<std::unique_ptr<Node>> ownedChildren;
  std::vector<std::unique_ptr<Component>> ownedComponents;

public:
  std::string name, tag;
};

// Destruction takes effect at the end of the frame. None of these minds an empty handle.
void Destroy(Node* node);
void Destroy(Component* component);
inline void Destroy(Node& node) { Destroy(&node); }
void DestroyChildren(Node& node);
// Runs the last steps and empties every handle now. The memory lasts to the end of the frame, so a method may
// destroy its own object and return.
void DestroyNow(Node* node);
void DestroyNow(Component* component);

// The class's name as it is written in the code.
std::string TypeName(const std::type_info& type);
