#pragma once
// The engine's random numbers: one generator for the process, seeded from the system unless a run
// fixes the seed, so that two runs with the same seed repeat exactly. Each Lua environment seeds its
// math.random from it. Main thread only.

#include <cstdint>

namespace scenix {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  // The next seed for a generator of its own (a new Lua environment's).
  static std::uint64_t NextSeed();
  // Uniform in [minInclusive, maxInclusive], both ends included; the bounds may come in either order.
  static float Range(float minInclusive, float maxInclusive);
};

}  // namespace scenix
