#include "engine/EngineRandom.h"

#include <random>

namespace {

// The standard fixes this generator's output, but not what its distributions make of it.
std::mt19937 generator;

}  // namespace

void EngineRandom::Seed(std::uint32_t seed) { generator.seed(seed); }

int EngineRandom::Range(int min, int max) {
  if (min >= max) return min;
  return static_cast<int>(min + static_cast<std::int64_t>(generator() * (std::int64_t{max} - min) >> 32));
}

float EngineRandom::Range(float min, float max) {
  return min + (max - min) * (static_cast<float>(generator() >> 8) * 0x1p-24f);
}
