#pragma once

#include <cstdint>

// The random source for whatever need not repeat from a level's seed. The platform's clock seeds it at start.
namespace EngineRandom {

void Seed(std::uint32_t seed);
// From `min` up to, but not including, `max`; `min` if the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace EngineRandom
