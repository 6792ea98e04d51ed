#pragma once
// Small bundles for the bundle reader tests.

#include <cstdint>
#include <string>
#include <string_view>

#include "scenix/bundle_format.h"

namespace scenix_test {

// Two text assets, an atlas with two sprites and a scene.
inline scenix::BundleContents SampleContents() {
  scenix::BundleContents contents;
  contents.objects.push_back({"config/hello", scenix::AssetType::TextAsset, "hello, bundle"});
  contents.objects.push_back({"config/empty", scenix::AssetType::TextAsset, ""});
  contents.objects.push_back({"atlas/common", scenix::AssetType::SpriteAtlas,
                              R"({"texture":"common","sprites":[{"name":"hero","rect":[0,0,64,64]},)"
                              R"({"name":"coin","rect":[64,0,32,32],"pivot":[0,0]}]})"});
  contents.objects.push_back({"scenes/battle/battle", scenix::AssetType::Scene,
                              R"({"roots":[{"name":"Map"},{"name":"Towers","children":[{"name":"Tower1"}]}]})"});
  contents.scenes.push_back({"Assets/BundleResources/Scenes/Battle/Battle.scene.json", "scenes/battle/battle"});
  return contents;
}

inline std::string SampleBundle() { return scenix::WriteBundle(SampleContents()); }

// A little-endian 32-bit field of a bundle's header.
inline uint32_t HeaderField(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

inline void SetHeaderField(std::string& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Rewrites the header's own checksum after a test changed a header field.
inline void ResealHeader(std::string& bytes) {
  SetHeaderField(bytes, 28, scenix::Crc32(std::string_view(bytes).substr(0, 28)));
}

}  // namespace scenix_test
