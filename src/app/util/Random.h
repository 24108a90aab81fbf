#pragma once

#include <array>
#include <cstdint>

namespace Quorvel {

// Knuth's subtractive generator. Stored seeds depend on every detail of it, the second index of 31 included.
class SubtractiveGenerator {
public:
  explicit SubtractiveGenerator(std::int32_t seed);

  // In [0, 1).
  double Sample();
  // In [min, max), for min < max. A range of width one takes no sample.
  int Next(int min, int max);

private:
  std::array<std::int32_t, 56> table{};
  int inext = 0, inextp = 31;
};

// The seeded source of everything that shapes a level. All callers share one sequence, so the order of draws is part
// of the rules: make each draw its own statement. What need not repeat draws from EngineRandom instead.
class Random {
public:
  static void InitState(int seed);
  // Both answer `max`, without drawing, when min >= max.
  static int Range(int min, int max);
  static float Range(float min, float max);

private:
  static SubtractiveGenerator& generator();
};

// A generator seeded from the device's millisecond counter.
SubtractiveGenerator FreshGenerator();

}  // namespace Quorvel
