#include "engine/scene/World.h"

#include <algorithm>
#include <cstddef>
#include <ranges>

#include "base/Log.h"
#include "base/Service.h"
#include "engine/resources/Sprites.h"
#include "engine/templates/Templates.h"

World::World() { top.activeInHierarchy = true; }

void World::SwitchSceneIfAsked() {
  if (nextScene.empty()) return;
  const std::string name = std::exchange(nextScene, "");
  Log::Info("Scene {}", name);
  // Read first, so that a damaged scene leaves the old one playing.
  const auto incoming = Templates::Copy(Templates::Get("Scenes/" + name));
  Unload(false);
  Service<Sprites>().FreeIdlePages();
  Service<Sprites>().freeAfterPaint = true;
  scene = name;

  std::vector<Ref<Component>> arrivals;
  for (auto& node : std::exchange(incoming->ownedChildren, {})) {
    node->above = &top;
    top.AddHeld(node->held, 1);
    top.ownedChildren.emplace_back(std::move(node))->MarkActivity(arrivals);
  }
  for (const Ref<Component>& component : arrivals) {
    if (component) component->Reconcile();
  }
}

void World::Unload(bool keptToo) {
  unloading = true;
  // Every component of the scene has its last steps while the others can still be reached.
  const std::vector<Ref<Node>> nodes = top.children();
  for (const bool kept : {false, true}) {
    if (kept && !keptToo) break;
    for (const Ref<Node>& node : nodes) {
      if (!node || node->kept != kept) continue;
      for (const Ref<Component>& component : node->FindAllBelow<Component>(true)) {
        if (component) component->Retire();
      }
    }
  }
  for (const Ref<Node>& node : top.children()) {
    if (node && (keptToo || !node->kept)) DestroyNow(*node);
  }
  unloading = false;
}

void World::KeepAcrossLoads(Node& node) {
  if (const Ref<Node> parent = node.parent()) {
    KeepAcrossLoads(*parent);
  } else {
    node.kept = true;
  }
}

void World::Enlist(Component& component) {
  enlisted.push_back(&component);
  unstarted.push_back(&component);
  for (FrameStep* step : {&physicsStep, &frameStep, &afterFrameStep}) step->takers.push_back(&component);
}

// The lists grow under these loops and shrink only once a loop is over.
void World::RunFirstFrameSteps() {
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component& component = *unstarted[i];
    if (component.running && !std::exchange(component.started, true)) Guarded([&] { component.OnFirstFrame(); });
  }
  std::erase_if(unstarted, [](const Component* component) { return component->started; });
}

void World::RunStep(Step step) {
  for (std::size_t i = 0; i < enlisted.size(); ++i) {
    Component& component = *enlisted[i];
    if (component.running && component.started) Guarded([&] { (component.*step)(); });
  }
}

void World::RunFrameStep(FrameStep& frameStep) {
  // The takers lie apart, and each is seldom in the caches when its step comes: the one a few places ahead is asked
  // for while this one runs.
  constexpr std::size_t kStepsAhead = 4, kNodeBytesAhead = 2 * 64;
  std::vector<Component*>& takers = frameStep.takers;
  for (std::size_t i = 0; i < takers.size(); ++i) {
    if (i + kStepsAhead < takers.size()) ScenePool::Prefetch(takers[i + kStepsAhead], sizeof(Component));
    // And, nearer, the first lines of the node of one whose own line has come by now: most steps work on their node.
    static_assert(sizeof(Node) >= kNodeBytesAhead);
    // Those lines hold what a step reads of its node: its place and fade, whether it is active, its parent and its
    // lists of children and components.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(Node, position) + sizeof(decltype(Node::position)) <= kNodeBytesAhead);
    static_assert(offsetof(Node, scale) + sizeof(decltype(Node::scale)) <= kNodeBytesAhead);
    static_assert(offsetof(Node, rotation) + sizeof(decltype(Node::rotation)) <= kNodeBytesAhead);
    static_assert(offsetof(Node, alpha) + sizeof(decltype(Node::alpha)) <= kNodeBytesAhead);
    static_assert(offsetof(Node, activeInHierarchy) + sizeof(decltype(Node::activeInHierarchy)) <= kNodeBytesAhead);
    static_assert(offsetof(Node, above) + sizeof(decltype(Node::above)) <= kNodeBytesAhead);
    static_assert(offsetof(Node, ownedChildren) + sizeof(decltype(Node::ownedChildren)) <= kNodeBytesAhead);
    static_assert(offsetof(Node, ownedComponents) + sizeof(decltype(Node::ownedComponents)) <= kNodeBytesAhead);
#pragma clang diagnostic pop
    if (i + kStepsAhead / 2 < takers.size()) ScenePool::Prefetch(takers[i + kStepsAhead / 2]->host, kNodeBytesAhead);
    Component& component = *takers[i];
    if (component.running && component.started) Guarded([&] { (component.*frameStep.step)(); });
  }
  std::erase_if(takers, [&](const Component* component) { return component->idleSteps & frameStep.idle; });
}

void World::NotifyYoungestFirst(Step step) {
  const std::vector<Component*> snapshot(enlisted.rbegin(), enlisted.rend());
  for (Component* component : snapshot) {
    if (component->running) Guarded([&] { (component->*step)(); });
  }
}

void World::Quit() {
  NotifyYoungestFirst(&Component::OnAppQuit);
  Unload(true);
  FinishDestruction();
}

void World::DestroyNow(Node& node) {
  const Ref<Node> doomed = node;
  if (!doomed || !node.above) return;
  for (const Ref<Component>& component : node.FindAllBelow<Component>(true)) {
    if (component) component->Retire();
  }
  if (!doomed) return;  // One of the last steps has finished the job.
  Expire(node);
  graveyard.push_back(node.Detach());
}

void World::Expire(Node& node) {
  node.activeInHierarchy = false;
  node.Expire();
  for (const auto& component : node.ownedComponents) {
    component->retired = true;
    component->running = false;
    component->Expire();
  }
  for (const auto& child : node.ownedChildren) Expire(*child);
}

void World::DestroyNow(Component& component) {
  component.Retire();
  if (!component.lifeline().alive()) return;
  component.Expire();
  component.host->AddHeld(component.role(), -1);
  auto& siblings = component.host->ownedComponents;
  const auto slot = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  graveyard.push_back(std::move(*slot));
  siblings.erase(slot);
  component.host->KeepRoles();
}

void World::FinishDestruction() {
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) ::DestroyNow(component);
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) ::DestroyNow(node);
  }
  if (graveyard.empty()) return;
  const auto gone = [](const Component* component) { return !component->lifeline().alive(); };
  std::erase_if(enlisted, gone);
  std::erase_if(unstarted, gone);
  for (FrameStep* step : {&physicsStep, &frameStep, &afterFrameStep}) std::erase_if(step->takers, gone);
  const auto freedHere = std::exchange(graveyard, {});
}
