/*
 * Produces number sequences that a seed fully determines. The constructor fills a table of 55
 * values, and each Sample replaces one entry by its difference from another. Random wraps one
 * shared generator, so every draw through it moves the sequence on for all its callers.
 */
#include "app/util/Random.h"

#include <limits>
#include <optional>

#include "base/Log.h"
#include "base/Service.h"
#include "platform/Clock.h"

namespace Quorvel {
namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGoldenSeed = 161803398;
constexpr int kLength = 55;

// Unsigned arithmetic wraps where signed overflow would be undefined; the lowest seed, which has
// no positive counterpart, needs this.
std::int32_t WrappingMinus(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Operands from 0 up to but not including kModulus give a result in the same range: 3 minus 5 is
// -2, which becomes 2147483645.
std::int32_t ModularMinus(std::int32_t a, std::int32_t b) {
  const std::int32_t difference = WrappingMinus(a, b);
  return difference < 0 ? difference + kModulus : difference;
}

std::optional<SubtractiveGenerator> shared;

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(std::int32_t seed) {
  // The sign of the seed is dropped, so 5 and -5 start the same sequence.
  std::int32_t mj = WrappingMinus(kGoldenSeed, seed < 0 ? WrappingMinus(0, seed) : seed), mk = 1;
  table[kLength] = mj;
  for (int i = 1; i < kLength; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill slots 1 to 54 once each.
    // Slot 0 stays unused.
    const int ii = 21 * i % kLength;
    table[ii] = mk;
    mk = ModularMinus(mj, mk);
    mj = table[ii];
  }
  for (int round = 0; round < 4; ++round) {
    // The table changes in place, so the order counts: from i = 25 on, the second operand was
    // already renewed in this round.
    for (int i = 1; i <= kLength; ++i) table[i] = ModularMinus(table[i], table[1 + (i + 30) % kLength]);
  }
}

double SubtractiveGenerator::Sample() {
  inext = inext % kLength + 1;
  inextp = inextp % kLength + 1;
  table[inext] = ModularMinus(table[inext], table[inextp]);
  return table[inext] * (1.0 / kModulus);
}

int SubtractiveGenerator::Next(int min, int max) {
  // Unsigned, the width holds ranges wider than an int, such as 4000000000 for -2000000000 to
  // 2000000000.
  const auto width = static_cast<std::uint32_t>(WrappingMinus(max, min));
  if (width <= 1) return min;
  return static_cast<int>(min + static_cast<std::int64_t>(Sample() * width));
}

SubtractiveGenerator FreshGenerator() {
  return SubtractiveGenerator(static_cast<std::int32_t>(static_cast<std::int64_t>(Service<Clock>().Uptime() * 1000)));
}

// A draw before InitState seeds the source from the uptime; a later InitState starts the sequence
// afresh.
SubtractiveGenerator& Random::generator() { return shared ? *shared : shared.emplace(FreshGenerator()); }

void Random::InitState(int seed) {
  shared.emplace(seed);
  Log::Info("QVRandom: state initialized with seed = {}", seed);
}

int Random::Range(int min, int max) { return min >= max ? max : generator().Next(min, max); }

float Random::Range(float min, float max) {
  return min >= max ? max : (max - min) * static_cast<float>(generator().Sample()) + min;
}

}  // namespace Quorvel
