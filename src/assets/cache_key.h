#pragma once
// Hashing and comparing of asset-cache keys. A lookup may name its key as a path still to be lowercased
// (`Lowercased`): the path is folded eight bytes at a time while it is hashed and compared, so a cache hit
// builds no lowercased copy. Stored keys are hashed as they are; both sides fold to the same hash whenever
// the lowercased path equals the stored key.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace GF::Resource::Bundle {

// A path that stands for its ASCII-lowercased self.
struct Lowercased {
  explicit Lowercased(std::string_view path) : text(path) {}
  std::string_view text;
};

namespace cache_key {

constexpr std::uint64_t kBytes = 0x0101010101010101ULL;
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

// A key is read as 64-bit words: whole words from the front and, for a ragged end, the last eight bytes
// (overlapping the word before); a key under eight bytes is one word gathered from its bytes. Two keys
// of one length are read alike, so their words match exactly when their bytes do.
inline std::uint64_t WordAt(const char* data, std::size_t size, std::size_t at) {
  std::uint64_t word = 0;
  if (size >= 8) {
    std::memcpy(&word, data + at, 8);
  } else if (size >= 4) {
    std::uint32_t low = 0, high = 0;
    std::memcpy(&low, data, 4);
    std::memcpy(&high, data + size - 4, 4);
    word = low | (std::uint64_t(high) << 32);
  } else if (size > 0) {
    word = std::uint64_t(static_cast<unsigned char>(data[0])) |
           std::uint64_t(static_cast<unsigned char>(data[size / 2])) << 8 |
           std::uint64_t(static_cast<unsigned char>(data[size - 1])) << 16;
  }
  return word;
}

// Calls visit(offset) for each word of a key of `size` bytes until it answers false.
template <class Visit>
bool VisitWords(std::size_t size, Visit visit) {
  if (size < 8) return visit(0);
  for (std::size_t at = 0; at + 8 < size; at += 8) {
    if (!visit(at)) return false;
  }
  return visit(size - 8);
}

// Every byte of the word in 'A'..'Z' turned into its lower-case letter; other bytes as they are.
inline std::uint64_t LowerWord(std::uint64_t word) {
  const std::uint64_t ascii = word & (0x7F * kBytes);  // bytes below 0x80: no sum below leaves its byte
  const std::uint64_t atLeastA = ascii + (0x80 - 'A') * kBytes;
  const std::uint64_t aboveZ = ascii + (0x80 - 'Z' - 1) * kBytes;
  const std::uint64_t capitals = atLeastA & ~aboveZ & ~word & (0x80 * kBytes);
  return word | (capitals >> 2);  // 0x80 >> 2 is the case bit 0x20
}

template <bool Lower>
std::size_t Hash(std::string_view key) {
  std::uint64_t hash = key.size() * kMultiplier;
  VisitWords(key.size(), [&](std::size_t at) {
    std::uint64_t word = WordAt(key.data(), key.size(), at);
    if constexpr (Lower) word = LowerWord(word);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 32;
    return true;
  });
  return static_cast<std::size_t>(hash);
}

inline bool LowerEquals(std::string_view path, std::string_view stored) {
  if (path.size() != stored.size()) return false;
  return VisitWords(path.size(), [&](std::size_t at) {
    return LowerWord(WordAt(path.data(), path.size(), at)) == WordAt(stored.data(), stored.size(), at);
  });
}

}  // namespace cache_key

struct CacheKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return cache_key::Hash<false>(key); }
  std::size_t operator()(Lowercased key) const { return cache_key::Hash<true>(key.text); }
};

struct CacheKeyEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
  bool operator()(Lowercased path, std::string_view stored) const {
    return cache_key::LowerEquals(path.text, stored);
  }
  bool operator()(std::string_view stored, Lowercased path) const {
    return cache_key::LowerEquals(path.text, stored);
  }
};

}  // namespace GF::Resource::Bundle
