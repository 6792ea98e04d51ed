/*
 * Draws seeds and floats from one shared generator, so each draw advances the sequence for the
 * others and a repeatable run needs the same order of calls.
 */
#include "scenix/random.h"

#include <random>

namespace scenix {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator{std::random_device{}()};
  return generator;
}

}  // namespace

void Random::InitState(std::uint64_t seed) { Generator().seed(seed); }

std::uint64_t Random::NextSeed() { return Generator()(); }

float Random::Range(float minInclusive, float maxInclusive) {
  // 24 random bits over 2^24 - 1 steps reach both ends exactly.
  constexpr std::uint64_t kSteps = (1u << 24) - 1;
  // The shift keeps the top 24 of 64 bits, 0 to 16777215, which a float holds exactly.
  const float unit = static_cast<float>(Generator()() >> 40) / static_cast<float>(kSteps);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace scenix
