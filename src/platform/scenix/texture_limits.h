#pragma once
// How large a texture may be once decoded, checked where its PNG header is read (bundles, UI packages,
// loose project files and the packer alike), so a small file cannot ask for gigabytes of pixels. The
// build settings "maxTextureSide" and "maxTexturePixels" of ProjectSettings/host.json (whole numbers)
// raise or lower the defaults for a game.

#include <cstdint>

namespace scenix {

struct TextureLimits {
  static constexpr std::uint32_t kDefaultSide = 8192;
  static constexpr std::uint64_t kDefaultPixels = std::uint64_t{8192} * 8192;

  std::uint32_t side = kDefaultSide;     // the most pixels of a width or a height
  std::uint64_t pixels = kDefaultPixels;  // the most pixels of width × height

  // The limits of the current game folder; read again whenever it changes.
  static const TextureLimits& Current();
};

}  // namespace scenix
