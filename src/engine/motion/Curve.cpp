#include "engine/motion/Curve.h"

#include <algorithm>

#include "base/Error.h"

Curve::Curve(std::vector<Vec2> keyPoints) : points(std::move(keyPoints)) {
  if (points.size() < 2) throw Error("a curve needs two points");
  std::vector<float> chords;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 step = points[i] - points[i - 1];
    if (step.x <= 0) throw Error("the times of a curve must rise");
    chords.push_back(step.y / step.x);
  }
  // The harmonic mean of the chords on both sides keeps every stretch monotonic.
  slopes.push_back(chords.front());
  for (std::size_t i = 1; i < chords.size(); ++i) {
    const float product = chords[i - 1] * chords[i];
    slopes.push_back(product > 0 ? 2 * product / (chords[i - 1] + chords[i]) : 0);
  }
  slopes.push_back(chords.back());
}

Curve Curve::Smooth() { return Curve(0.f, 0.f); }
Curve Curve::EaseIn() { return Curve(0.f, 2.f); }
Curve Curve::EaseOut() { return Curve(2.f, 0.f); }

Curve Curve::Spring() {
  Curve curve{{0, 0}, {0.6f, 1.1f}, {1, 1}};
  curve.slopes = {4, 0, 0};
  return curve;
}

std::optional<Curve> Curve::Named(std::string_view name) {
  if (name == "linear") return Linear();
  if (name == "smooth") return Smooth();
  if (name == "in") return EaseIn();
  if (name == "out") return EaseOut();
  if (name == "spring") return Spring();
  return std::nullopt;
}

float Curve::operator()(float time) const {
  if (points.empty()) return std::clamp(time, 0.f, 1.f);
  const std::size_t next =
      std::ranges::upper_bound(points, time, {}, [](Vec2 point) { return point.x; }) - points.begin();
  if (next == 0) return points.front().y;
  if (next == points.size()) return points.back().y;
  const Vec2 from = points[next - 1], to = points[next];
  const float span = to.x - from.x, t = (time - from.x) / span, u = 1 - t;
  return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * u * (slopes[next - 1] * u - slopes[next] * t);
}
