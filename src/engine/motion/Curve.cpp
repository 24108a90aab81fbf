/*
 * Keeps a curve as key points with a slope at each, and evaluates it as a cubic between
 * neighbours. The constructor derives the slopes from the points, while the named curves set some
 * or all of theirs directly. An empty key list stands for the straight line from 0 to 1.
 */
#include "engine/motion/Curve.h"

#include <algorithm>

#include "base/Error.h"

Curve::Curve(std::vector<Vec2> keyPoints) {
  if (keyPoints.size() < 2) throw Error("a curve needs two points");
  std::vector<float> chords;
  for (std::size_t i = 1; i < keyPoints.size(); ++i) {
    const Vec2 step = keyPoints[i] - keyPoints[i - 1];
    if (step.x <= 0) throw Error("the times of a curve must rise");
    chords.push_back(step.y / step.x);
  }
  // The harmonic mean of the chords on both sides keeps every stretch monotonic.
  keys.reserve(keyPoints.size());
  keys.push_back({keyPoints.front(), chords.front()});
  for (std::size_t i = 1; i < chords.size(); ++i) {
    // Chords of 1 and 3 give 2 * 3 / 4 = 1.5. Where the curve turns or one side is level, the
    // slope is 0.
    const float product = chords[i - 1] * chords[i];
    keys.push_back({keyPoints[i], product > 0 ? 2 * product / (chords[i - 1] + chords[i]) : 0});
  }
  keys.push_back({keyPoints.back(), chords.back()});
}

Curve Curve::Smooth() { return Curve(0.f, 0.f); }
// This works out as t * t, and EaseOut as 2 * t - t * t.
Curve Curve::EaseIn() { return Curve(0.f, 2.f); }
Curve Curve::EaseOut() { return Curve(2.f, 0.f); }

Curve Curve::Spring() {
  Curve curve{{0, 0}, {0.6f, 1.1f}, {1, 1}};
  for (Key& key : curve.keys) key.slope = 0;
  // The steep start brings the curve to 0.85 by time 0.3, halfway to its peak.
  curve.keys.front().slope = 4;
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
  if (keys.empty()) return std::clamp(time, 0.f, 1.f);
  const std::size_t next =
      std::ranges::upper_bound(keys, time, {}, [](const Key& key) { return key.point.x; }) - keys.begin();
  if (next == 0) return keys.front().point.y;
  if (next == keys.size()) return keys.back().point.y;
  const Key &from = keys[next - 1], &to = keys[next];
  const float span = to.point.x - from.point.x, t = (time - from.point.x) / span, u = 1 - t;
  // The slope part vanishes at t = 0 and t = 1, so the curve meets its key points exactly. `span`
  // is needed because slopes are per unit of time, while t runs from 0 to 1 in each stretch.
  return Lerp(from.point.y, to.point.y, t * t * (3 - 2 * t)) + span * t * u * (from.slope * u - to.slope * t);
}
