#pragma once
// The bundle file: a fixed header, a table of objects and scene paths, then the objects' payloads.
// All integers are little-endian.
//
//   offset  size  field
//   0       8     magic "GFBUNDLE"
//   8       4     format version (2; version 1 is still read)
//   12      4     object count
//   16      4     scene count
//   20      4     table size T in bytes
//   24      4     CRC-32 of the table
//   28      4     CRC-32 of bytes 0..27
//   32      T     table: per object  u16 name length, name (UTF-8), u8 type (AssetType),
//                                    u64 payload offset (from the end of the table), u64 payload size,
//                                    u64 XXH3-64 of the payload (version 1: u32 CRC-32)
//                        per scene   u16 path length, path, u32 index of its Scene object
//   32+T    ...   payloads, ending exactly at the end of the last one
//
// The header and table keep CRC-32 in both versions: they are small, and the table's CRC-32 is the
// checksum a caller may ask for when opening a bundle. Payloads, nearly all of a bundle's bytes, use the
// far faster XXH3-64 from version 2 on.
//
// Offsets are counted from the first byte of the bundle, which is not the first byte of the file when
// the bundle is opened at an offset (a protected bundle file carries a name prefix in front of it).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scenix/asset_types.h"

namespace scenix {

inline constexpr std::string_view kBundleMagic = "GFBUNDLE";
inline constexpr std::uint32_t kBundleFormatVersion = 2;
// Bundles of version 1 (CRC-32 payload checksums) stay readable: they may sit in a player's downloaded
// update, or on an update server, for as long as that server has not republished them.
inline constexpr std::uint32_t kOldestBundleFormatVersion = 1;
inline constexpr std::uint64_t kBundleHeaderSize = 32;

// CRC-32 as zlib and gzip compute it (reflected polynomial 0xEDB88320).
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

// The payload checksum a bundle of `version` stores: XXH3-64, or CRC-32 for version 1.
std::uint64_t PayloadChecksum(std::uint32_t version, std::string_view payload);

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
  std::uint64_t checksum;  // PayloadChecksum of the bundle's version
};

struct BundleTable {
  std::vector<BundleEntry> objects;
  std::unordered_map<std::string, std::size_t> indexOf;      // object name, its place in `objects`
  std::vector<std::pair<std::string, std::uint32_t>> scenes;  // path, object index
  std::uint32_t version = kBundleFormatVersion;
  std::uint32_t tableCrc = 0;
};

class BundleSource;
// Reads and checks the header and the table; every entry is checked to lie inside the bundle. Raises
// BundleFormatError. Payload checksums are checked when an object is loaded.
BundleTable ReadBundleTable(BundleSource& source);

}  // namespace scenix
