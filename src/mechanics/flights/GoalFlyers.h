#pragma once

#include "engine/Screen.h"
#include "engine/scene/Node.h"

// Flies in an arc from the board to a goal's icon while the board waits. It reports exactly once: on landing, or at
// once when the screen turns or the icon is hidden; but never to a board that is being torn down.
class GoalFlyer : public Component {
public:
  // Reports at once when the goals panel has no such icon.
  static void Launch(std::string_view flyerTemplate, const Node& from, std::string_view icon, Action onLand);

  // The destination is in the space of the node's parent.
  void Go(Vec3 destPoint, Action onFinish);

protected:
  void OnPhysicsStep() override;
  void OnDisable() override { OnMovementFinish(); }

private:
  void StartMovement();
  void OnMovementFinish();

  bool _isMovFin = false;
  Action _onFinishCallBack;
  Vec3 _destinationPoint{0};
  ScreenOrientation _startOrient = Screen::orientation();
};

class RavelFlyer : public GoalFlyer {};

class PearlFlyer : public GoalFlyer {
public:
  void DestroyOnFinish() { Destroy(node()); }
};
