#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;

// Channels run from 0 to 1. Larger values are kept, and clamped only when drawn.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

// Interpolates without clamping t, so that curves may overshoot.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// An axis-aligned box.
struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.f; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }

  // The point at these fractions of the width and the height, from `min`.
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// A placement in the plane. Depth is only shifted and scaled, so a depth scale of 0 is harmless.
struct Transform {
  Vec2 right{1, 0}, up{0, 1};
  Vec3 origin{0};
  float depthScale = 1;

  // Scales, then turns counter-clockwise, then moves.
  static Transform Of(Vec3 position, float degrees, Vec3 scale);

  Vec2 Apply(Vec2 point) const { return Vec2(origin) + right * point.x + up * point.y; }
  Vec3 Apply(Vec3 point) const { return {Apply(Vec2(point)), origin.z + point.z * depthScale}; }
  // The box around the placed box.
  Rect Apply(const Rect& box) const;
  // An axis that is scaled to nothing maps back to 0.
  Transform Inverse() const;

  Transform operator*(const Transform& inner) const {
    return {right * inner.right.x + up * inner.right.y, right * inner.up.x + up * inner.up.y, Apply(inner.origin),
            depthScale * inner.depthScale};
  }
};
