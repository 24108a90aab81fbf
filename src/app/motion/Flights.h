#pragma once

#include "engine/scene/Node.h"

// Throws its node along an arc, as seen from above at a tilt, to land exactly on a point.
class Ballistics : public Component {
public:
  void Fields(FieldList& fields) override;

  // Ignored while a flight is under way.
  void Throw(Vec3 destinationPos, bool bInLocalSpace, Action OnFlyEndedCallback);

  float h = 50;            // The height term of the launch angle.
  float flyingAccel = 40;  // Units of flight time to a second.
  float g = 9.81f;
  bool IsFlying = false;

private:
  Task Fly(Vec3 startPos, Vec3 destPos);
  void Place(Vec3 point);

  Action OnFlyEnded;
  bool bLocalSpace = false;
};

// Moves its node along a cubic curve that sags between its start and a target, in world space.
class Bezier : public Component {
public:
  void Fields(FieldList& fields) override;

  void Initialize(Vec3 destPos, float movSpeed, Action callback);
  void Initialize(Vec3 destPos, Action callback) { Initialize(destPos, 1, std::move(callback)); }
  void CalcP1P2();
  void StartMovement(float delay);
  Vec3 Evolute(float t) const;

  Vec3 P0, P1, P2, P3;
  float speed = 1;  // Of the curve's parameter, each second.

private:
  Task Move(float delay);

  bool isInited = false;
  Action OnMovementFinish;
};
