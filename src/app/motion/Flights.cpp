#include "app/motion/Flights.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/templates/Fields.h"

REGISTER_COMPONENT(Ballistics);
REGISTER_COMPONENT(Bezier);

void Ballistics::Fields(FieldList& fields) { fields("h", h)("flyingAccel", flyingAccel)("g", g); }

void Ballistics::Throw(Vec3 destinationPos, bool bInLocalSpace, Action OnFlyEndedCallback) {
  if (IsFlying) return;
  OnFlyEnded = std::move(OnFlyEndedCallback);
  bLocalSpace = bInLocalSpace;
  IsFlying = true;
  Run(Fly(bLocalSpace ? node().position : node().worldPosition(), destinationPos));
}

Task Ballistics::Fly(Vec3 startPos, Vec3 destPos) {
  // The ground and the height, as a tilt of 27 degrees shows them.
  constexpr float kGroundFactor = 0.891f, kHeightFactor = 0.454f;
  const Vec2 R = destPos - startPos;
  const float S = glm::length(R);
  const float alpha = std::atan((8 * h + std::sqrt(64 * h * h + 4 * S * S - 4)) / (2 * (S + 1)));
  const float V0 = std::sqrt(S * g / std::sin(2 * alpha));

  if (S == 0) co_await EndOfFrame();
  for (float t = 0, curS = 0; curS < S;) {
    t += flyingAccel * Time::delta();
    curS = V0 * t * std::cos(alpha);
    const Vec2 ground = R / S * curS;
    const float z = V0 * t * std::sin(alpha) - 0.5f * g * t * t;
    Place(curS < S ? startPos + Vec3(ground.x, ground.y * kGroundFactor + z * kHeightFactor, 0) : destPos);
    co_await EndOfFrame();
  }
  IsFlying = false;
  Place(destPos);
  CallOnce(OnFlyEnded);
}

void Ballistics::Place(Vec3 point) {
  if (bLocalSpace) {
    node().position = point;
  } else {
    node().SetWorldPosition(point);
  }
}

void Bezier::Fields(FieldList& fields) { fields("speed", speed); }

void Bezier::Initialize(Vec3 destPos, float movSpeed, Action callback) {
  P0 = {Vec2(node().worldPosition()), 0};
  P3 = {Vec2(destPos), 0};
  CalcP1P2();
  speed = movSpeed;
  OnMovementFinish = std::move(callback);
  isInited = true;
}

void Bezier::CalcP1P2() {
  constexpr float kSag = 140;
  P1 = {Lerp(P0.x, P3.x, 0.25f), P0.y - kSag, 0};
  P2 = {Lerp(P0.x, P3.x, 0.75f), P3.y - kSag, 0};
}

void Bezier::StartMovement(float delay) {
  if (isInited) Run(Move(delay));
}

Vec3 Bezier::Evolute(float t) const {
  const float u = 1 - t;
  return u * u * u * P0 + 3 * t * u * u * P1 + 3 * t * t * u * P2 + t * t * t * P3;
}

Task Bezier::Move(float delay) {
  if (delay > 0) co_await Seconds(delay);
  for (float t = 0; t <= 1; t += speed * Time::delta()) {
    node().SetWorldPosition(Evolute(t));
    co_await NextFrame();
  }
  Call(OnMovementFinish);
}
