/*
 * Offers World's scene state as free functions: a load or quit is only noted there, to be acted on
 * later, and look-ups walk the active nodes depth first from the root.
 */
#include "engine/scene/Scene.h"

#include "base/Service.h"
#include "engine/scene/World.h"

namespace {

// Tests the descendants, not the parent itself. A match may answer a deeper node that is switched
// off, hence the second check, after which the walk goes on.
Ref<Node> FindActive(const Node& parent, const std::function<Ref<Node>(Node&)>& match) {
  for (const auto& child : parent.childList()) {
    if (!child->IsActive()) continue;
    if (const Ref<Node> found = match(*child); found && found->IsActiveInHierarchy()) return found;
    if (const Ref<Node> found = FindActive(*child, match)) return found;
  }
  return nullptr;
}

}  // namespace

void Scene::Load(std::string name) { Service<World>().nextScene = std::move(name); }
bool Scene::IsLoading() { return !Service<World>().nextScene.empty(); }
bool Scene::IsUnloading() { return Service<World>().unloading; }
const std::string& Scene::name() { return Service<World>().scene; }
void Scene::KeepAcrossLoads(Node& node) { World::KeepAcrossLoads(node); }
Node& Scene::root() { return Service<World>().root(); }
void Scene::Quit() { Service<World>().quitRequested = true; }

Ref<Node> Scene::Find(std::string_view name) {
  const std::string_view first = name.substr(0, name.find('/'));
  // For "Panel/Title" this is "Title"; without a slash it is empty, and FindChild then answers the
  // node itself.
  const std::string_view rest = name.substr(std::min(first.size() + 1, name.size()));
  return FindActive(root(), [&](Node& node) { return node.name == first ? node.FindChild(rest) : nullptr; });
}

Ref<Node> Scene::FindByTag(std::string_view tag) {
  return FindActive(root(), [&](Node& node) { return node.tag == tag ? &node : nullptr; });
}
