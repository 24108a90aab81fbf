/*
 * Decides which life step a component is due and runs it, and hands tasks and delayed calls to the
 * scheduler with the component as their owner. SetEnabled and Retire both end in Reconcile, which
 * weighs the component's flags against its node's activity. Tasks start only on an active node,
 * while delayed calls are passed on without that check.
 */
#include "engine/scene/Component.h"

#include "base/Service.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"

void Component::SetEnabled(bool on) {
  switchedOn = on;
  Reconcile();
}

void Component::Reconcile() {
  if (!created && !retired && host->IsActiveInHierarchy()) {
    // Set before OnCreate, so that a SetEnabled inside that step comes back here without creating
    // twice.
    created = true;
    Service<World>().Enlist(*this);
    Guarded([this] { OnCreate(); });
  }
  if (!host->IsActiveInHierarchy()) StopTasks();
  // Read after OnCreate, which may have switched the component off or deactivated its node.
  const bool shouldRun = created && !retired && switchedOn && host->IsActiveInHierarchy();
  if (std::exchange(running, shouldRun) != shouldRun) Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(retired, true)) return;
  // With retired already set this can only disable, so OnDisable comes before OnDestroy.
  Reconcile();
  if (created) Guarded([this] { OnDestroy(); });
}

TaskHandle Component::Run(Task task) {
  if (!host->IsActiveInHierarchy()) return {};
  // Set first, since the task runs at once and may itself call StopTasks.
  hasRunTasks = true;
  return Service<Scheduler>().Run(*this, std::move(task));
}

TaskHandle Component::Run(std::function<Task()> source) {
  if (!host->IsActiveInHierarchy()) return {};
  hasRunTasks = true;
  return Service<Scheduler>().Run(*this, std::move(source));
}

void Component::StopTasks() {
  if (std::exchange(hasRunTasks, false)) Service<Scheduler>().StopTasks(*this);
}

void Component::After(float seconds, Action call) { After("", seconds, std::move(call)); }

void Component::After(std::string name, float seconds, Action call) {
  Service<Scheduler>().Delay(*this, std::move(name), Seconds(seconds), std::move(call));
}

void Component::AfterFrames(int frames, Action call) {
  Service<Scheduler>().Delay(*this, "", NextFrame(frames), std::move(call));
}

void Component::Every(std::string name, float firstAfter, float period, Action call) {
  Service<Scheduler>().Delay(*this, std::move(name), Seconds(firstAfter), std::move(call), period);
}

bool Component::IsPending(std::string_view name) const { return Service<Scheduler>().IsPending(*this, name); }
void Component::CancelCall(std::string_view name) { Service<Scheduler>().Cancel(*this, name); }
void Component::CancelCalls() { Service<Scheduler>().Cancel(*this, ""); }
