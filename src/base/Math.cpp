/*
 * Builds, applies and inverts plane transforms, kept as two axis vectors and an origin.
 */
#include "base/Math.h"

#include <cmath>

Transform Transform::Of(Vec3 position, float degrees, Vec3 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position, scale.z};
  const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position, scale.z};
}

Rect Transform::Apply(const Rect& box) const {
  // The two turned edges add up per axis: a 4 by 2 box turned by 90 degrees has edges (0, 4) and
  // (-2, 0), so its bounds are 2 by 4.
  return Rect::Around(Apply(box.center()), glm::abs(right * box.width()) + glm::abs(up * box.height()));
}

Transform Transform::Inverse() const {
  const auto reciprocal = [](float value) { return value == 0 ? 0 : 1 / value; };
  const float factor = reciprocal(right.x * up.y - right.y * up.x);
  Transform inverse{Vec2(up.y, -right.y) * factor, Vec2(-up.x, right.x) * factor, Vec3(0), reciprocal(depthScale)};
  // The origin must still be 0 here, so that Apply only turns and scales.
  inverse.origin = -inverse.Apply(origin);
  return inverse;
}
