/*
 * Reads the two texture limits from the build settings and caches them for one game folder, using
 * the defaults for a missing or out-of-range value.
 */
#include "scenix/texture_limits.h"

#include <optional>
#include <string>

#include "scenix/application.h"
#include "scenix/build_settings.h"
#include "scenix/log.h"

namespace scenix {
namespace {

// A positive whole number of the build settings, or `fallback` (logged when the setting is not one).
std::uint64_t TextureSetting(const char* key, std::uint64_t fallback, std::uint64_t largest) {
  std::optional<std::int64_t> value = BuildSettings::Integer(key);
  if (!value) return fallback;
  // The lower bound is tested first, so a negative value never reaches the unsigned cast, where it
  // would look huge.
  if (*value < 1 || static_cast<std::uint64_t>(*value) > largest) {
    Log::Error("{0}: {1} is not between 1 and {2}; the default {3} holds", key, *value, largest, fallback);
    return fallback;
  }
  return static_cast<std::uint64_t>(*value);
}

TextureLimits ReadTextureLimits() {
  TextureLimits limits;
  // The ceiling of 65536 fits in 32 bits, so the narrowing loses nothing.
  limits.side = static_cast<std::uint32_t>(TextureSetting("maxTextureSide", TextureLimits::kDefaultSide, 1u << 16));
  limits.pixels = TextureSetting("maxTexturePixels", TextureLimits::kDefaultPixels, std::uint64_t{1} << 32);
  return limits;
}

}  // namespace

const TextureLimits& TextureLimits::Current() {
  static std::string readFor;
  static TextureLimits limits;
  static bool read = false;
  const std::string& gameDir = Application::gameDir();
  if (!read || readFor != gameDir) {
    limits = gameDir.empty() ? TextureLimits() : ReadTextureLimits();
    readFor = gameDir;
    read = true;
  }
  // Refers to the shared static, so a reference kept across a folder change shows the new limits
  // after the next call.
  return limits;
}

}  // namespace scenix
