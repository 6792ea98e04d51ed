#pragma once
// Bytes that do not compress and are the same for the same seed: content whose changes a patch or a
// hash must see, without a fixture file.

#include <cstddef>
#include <random>
#include <string>

namespace gftest {

inline std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

}  // namespace gftest
