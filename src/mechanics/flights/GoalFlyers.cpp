/*
 * Throws a flyer from the board to a goal's icon and then runs the launcher's callback. Go stores
 * the target and delays the throw by two frames; landing, a turn of the screen and being disabled
 * all end in OnMovementFinish.
 */
#include "mechanics/flights/GoalFlyers.h"

#include "app/motion/Flights.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Templates.h"

REGISTER_COMPONENT(RavelFlyer);
REGISTER_COMPONENT(PearlFlyer);

void GoalFlyer::Launch(std::string_view flyerTemplate, const Node& from, std::string_view icon, Action onLand) {
  const Ref<Node> goal = Scene::Find(icon);
  if (!goal) return Call(onLand);
  Node& flyer = Instantiate(flyerTemplate, goal);
  flyer.MoveToWorld(UICamera::ScreenToWorld(ScreenPointOf(from)));
  // The flyer is a child of the goal, so zero is the goal's own origin.
  flyer.Get<GoalFlyer>().Go(Vec3(0), std::move(onLand));
}

void GoalFlyer::Go(Vec3 destPoint, Action onFinish) {
  _startOrient = Screen::orientation();
  _destinationPoint = destPoint;
  _onFinishCallBack = std::move(onFinish);
  AfterFrames(2, [this] { StartMovement(); });
}

void GoalFlyer::StartMovement() {
  node().Get<Ballistics>().Throw(_destinationPoint, true, [this] { OnMovementFinish(); });
}

void GoalFlyer::OnPhysicsStep() {
  if (Screen::orientation() != _startOrient) OnMovementFinish();
}

void GoalFlyer::OnMovementFinish() {
  // The flag is set before Destroy, so an OnDisable caused by it returns here without a second
  // report.
  if (std::exchange(_isMovFin, true) || Scene::IsUnloading()) return;
  Destroy(node());
  CallOnce(_onFinishCallBack);
}
