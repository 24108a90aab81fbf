#pragma once

#include "engine/scene/Node.h"

// Owns the tree of nodes and runs the components' steps, in the order in which they were created.
// Game code reaches it through Scene and Node.
class World {
public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Node& root() { return top; }

  void SwitchSceneIfAsked();
  void RunPhysicsSteps() { RunFrameStep(physicsStep); }
  void RunFirstFrameSteps();
  void RunFrameSteps() { RunFrameStep(frameStep); }
  void RunAfterFrameSteps() { RunFrameStep(afterFrameStep); }
  void FinishDestruction();

  void Pause() { NotifyYoungestFirst(&Component::OnAppPause); }
  void Resume() { RunStep(&Component::OnAppResume); }
  // The quit steps, then the end of every node.
  void Quit();

  void Enlist(Component& component);
  void DestroyLater(Node& node) { doomedNodes.emplace_back(node); }
  void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
  void DestroyNow(Node& node);
  void DestroyNow(Component& component);
  static void KeepAcrossLoads(Node& node);

  std::string scene, nextScene;
  bool unloading = false;
  bool quitRequested = false;

private:
  using Step = void (Component::*)();

  // One of the steps of every frame, and the components that may take it, in the order of their creation: those whose
  // class leaves the step empty are dropped from it once they have run it. Only they are visited each frame, which
  // spares the others' memory.
  struct FrameStep {
    Step step;
    Component::FrameStep idle;
    std::vector<Component*> takers;
  };

  void RunStep(Step step);
  static void RunFrameStep(FrameStep& frameStep);
  void NotifyYoungestFirst(Step step);
  void Unload(bool keptToo);
  static void Expire(Node& node);

  Node top{""};
  std::vector<Component*> enlisted, unstarted;
  FrameStep physicsStep{&Component::OnPhysicsStep, Component::kPhysicsStep, {}};
  FrameStep frameStep{&Component::OnFrame, Component::kFrameStep, {}};
  FrameStep afterFrameStep{&Component::OnAfterFrame, Component::kAfterFrameStep, {}};
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<std::unique_ptr<Object>> graveyard;
};
