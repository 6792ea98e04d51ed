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

}  // namespace scenix
