#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/scene/ScenePool.h"
#include "engine/tasks/Task.h"

class FieldList;
class Node;

// One behaviour or look of a node. A class that templates name, or that may be cloned, needs
// REGISTER_COMPONENT (engine/templates/Fields.h) in its .cpp file.
class Component : public Object {
public:
  // What the walk over the scene looks for, told without a cast.
  enum class Role { Behaviour, Widget, Panel, Collider };

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  static void* operator new(std::size_t size) { return ScenePool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { ScenePool::Free(block, size); }

  Node& node() const { return *host; }

  virtual Role role() const { return Role::Behaviour; }

  // A disabled component gets no frame steps and is not drawn; its tasks go on.
  bool enabled() const { return switchedOn; }
  void SetEnabled(bool on);
  // Enabled, and on a node that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return running; }

  // Lists what a template may set, which is also what a clone inherits.
  virtual void Fields(FieldList&) {}

  // Runs the task at once, up to its first wait. It ends when the node is deactivated or the component destroyed,
  // and does not start on an inactive node. The second form is for a lambda that is itself a coroutine.
  TaskHandle Run(Task task);
  TaskHandle Run(std::function<Task()> source);
  void StopTasks();

  // Delayed calls survive deactivation and end with the component. Several may share a name.
  void After(float seconds, Action call);
  void After(std::string name, float seconds, Action call);
  void AfterFrames(int frames, Action call);
  void Every(std::string name, float firstAfter, float period, Action call);
  bool IsPending(std::string_view name) const;
  void CancelCall(std::string_view name);
  void CancelCalls();

protected:
  // The steps, in the order of a life. None runs before the node is first active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnFirstFrame() {}
  // Then, each frame while it runs, OnPhysicsStep, OnFrame and OnAfterFrame (below).
  // Scene::IsUnloading() tells teardown from play.
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Pause and quit reach the youngest component first, so a scene can put its state away before the services that
  // outlive it save; resume reaches the oldest first.
  virtual void OnAppPause() {}
  virtual void OnAppResume() {}
  virtual void OnAppQuit() {}

private:
  friend class Node;
  friend class World;

  // The steps of every frame. A class that leaves one as it is here has nothing to do in it, and the world passes its
  // components over once they have taken it: each of these notes that it ran. They are private so that no override
  // calls them, which would note that for a class that has the step.
  enum FrameStep : std::uint8_t { kPhysicsStep = 1, kFrameStep = 2, kAfterFrameStep = 4 };
  virtual void OnPhysicsStep() { idleSteps |= kPhysicsStep; }
  virtual void OnFrame() { idleSteps |= kFrameStep; }
  virtual void OnAfterFrame() { idleSteps |= kAfterFrameStep; }

  // Runs the creation, enable or disable step if one is due.
  void Reconcile();
  void Retire();

  Node* host = nullptr;
  bool switchedOn = true;
  bool created = false, running = false, started = false, retired = false;
  bool hasRunTasks = false;
  std::uint8_t idleSteps = 0;  // The frame steps that its class leaves empty, as far as they have run.
};
