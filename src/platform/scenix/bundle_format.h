#pragma once
// The bundle file: a fixed header, a table of objects and scene paths, then the objects' payloads.
// All integers are little-endian.
//
//   offset  size  field
//   0       8     magic "GFBUNDLE"
//   8       4     format version (1)
//   12      4     object count
//   16      4     scene count
//   20      4     table size T in bytes
//   24      4     CRC-32 of the table
//   28      4     CRC-32 of bytes 0..27
//   32      T     table: per object  u16 name length, name (UTF-8), u8 type (AssetType),
//                                    u64 payload offset (from the end of the table), u64 payload size,
//                                    u32 CRC-32 of the payload
//                        per scene   u16 path length, path, u32 index of its Scene object
//   32+T    ...   payloads, ending exactly at the end of the last one
//
// Offsets are counted from the first byte of the bundle, which is not the first byte of the file when
// the bundle is opened at an offset (a protected bundle file carries a name prefix in front of it).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "scenix/asset_types.h"

namespace scenix {

inline constexpr std::string_view kBundleMagic = "GFBUNDLE";
inline constexpr std::uint32_t kBundleFormatVersion = 1;
inline constexpr std::uint64_t kBundleHeaderSize = 32;

// CRC-32 as zlib and gzip compute it (reflected polynomial 0xEDB88320).
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

// Raised by the reader for a file that is not a bundle or is damaged; the message says what is wrong.
class BundleFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct BundleObject {
  std::string name;
  AssetType type;
  std::string payload;
};

struct BundleScene {
  std::string path;        // as the scene's project path reads
  std::string objectName;  // the Scene object holding it
};

struct BundleContents {
  std::vector<BundleObject> objects;
  std::vector<BundleScene> scenes;
};

// The bundle's bytes, objects in the given order. Raises std::invalid_argument for an empty, duplicate
// or overlong name or a scene without its Scene object.
std::string WriteBundle(const BundleContents& contents);

struct BundleEntry {
  std::string name;
  AssetType type;
  std::uint64_t offset;  // from the start of the bundle
  std::uint64_t size;
  std::uint32_t crc;
};

struct BundleTable {
  std::vector<BundleEntry> objects;
  std::vector<std::pair<std::string, std::uint32_t>> scenes;  // path, object index
  std::uint32_t tableCrc = 0;
};

class BundleSource;
// Reads and checks the header and the table; every entry is checked to lie inside the bundle. Raises
// BundleFormatError. Payload CRCs are checked when an object is loaded.
BundleTable ReadBundleTable(BundleSource& source);

}  // namespace scenix
