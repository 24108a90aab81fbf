#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Math.h"

// A smooth function through key points (time, value). It never swings past a key point, so a curve overshoots only
// where its points say so; two points give a straight line. Outside its points it is level.
class Curve {
public:
  // The straight line from (0, 0) to (1, 1).
  Curve() = default;
  // The times must rise.
  explicit Curve(std::vector<Vec2> keyPoints);
  Curve(std::initializer_list<Vec2> keyPoints) : Curve(std::vector<Vec2>(keyPoints)) {}

  static Curve Linear() { return {}; }
  static Curve Smooth();
  static Curve EaseIn();
  static Curve EaseOut();
  // Overshoots by a tenth and settles.
  static Curve Spring();
  // "linear", "smooth", "in", "out" or "spring".
  static std::optional<Curve> Named(std::string_view name);

  float operator()(float time) const;

private:
  // A key point and the curve's slope through it.
  struct Key {
    Vec2 point;
    float slope = 0;
  };

  Curve(float startSlope, float endSlope) : keys{{{0, 0}, startSlope}, {{1, 1}, endSlope}} {}

  std::vector<Key> keys;
};
