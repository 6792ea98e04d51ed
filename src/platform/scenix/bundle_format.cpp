/*
 * Turns named objects and scene paths into the bytes of a bundle, and turns the start of a bundle
 * back into a checked table. Writing goes from WriteBundle to WriteTable, which lays out the
 * entries through Writer; ReadBundleTable pulls the same fields in the same order through Reader,
 * so a change of layout has to be made on both sides. Reading stops at the table: payload bytes
 * are neither read nor verified here, their place and checksum are just recorded.
 */
#include "scenix/bundle_format.h"

#include <fmt/format.h>
#include <libdeflate.h>
#include <xxhash.h>
#if defined(__x86_64__) || defined(__i386__)
#define XXH_DISPATCH_DISABLE_REPLACE
#include <xxh_x86dispatch.h>
#endif

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "scenix/bundle_source.h"

namespace scenix {
namespace {

// Smallest possible table entries: an object with a one-byte name, a scene with a one-byte path.
constexpr std::uint64_t PayloadChecksumSize(std::uint32_t version) { return version == 1 ? 4 : 8; }
// Gives 24 bytes for version 1 (2 + 1 + 1 + 8 + 8 + 4) and 28 for version 2. The sum must follow
// the entry layout in WriteTable, because too large a value could make CheckHeaderCounts refuse
// good bundles.
constexpr std::uint64_t MinObjectEntry(std::uint32_t version) { return 2 + 1 + 1 + 8 + 8 + PayloadChecksumSize(version); }
constexpr std::uint64_t kMinSceneEntry = 2 + 1 + 4;

std::uint64_t Xxh3(std::string_view bytes) {
#if defined(__x86_64__) || defined(__i386__)
  // The library's entry that picks the widest vector unit of the running CPU (AVX2, AVX-512): the
  // plain entry stays on SSE2, at a quarter of the speed. Same value either way.
  return XXH3_64bits_dispatch(bytes.data(), bytes.size());
#else
  return XXH3_64bits(bytes.data(), bytes.size());
#endif
}

// Appends to one growing string, so the order of the calls is the layout of the file.
class Writer {
 public:
  void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void U16(std::uint16_t v) { Little(v, 2); }
  void U32(std::uint32_t v) { Little(v, 4); }
  void U64(std::uint64_t v) { Little(v, 8); }
  // The length goes out as 16 bits, so the text may have at most 65535 bytes; WriteTable runs
  // CheckName first for that reason.
  void Text(std::string_view text) {
    U16(static_cast<std::uint16_t>(text.size()));
    out_.append(text);
  }
  std::string& bytes() { return out_; }

 private:
  // Shifts the lowest byte out first, whatever the byte order of the machine: 0x0102 with a count
  // of 2 becomes 02 01.
  void Little(std::uint64_t v, int count) {
    for (int i = 0; i < count; ++i) out_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  std::string out_;
};

// Walks a view with a cursor. It does not own the bytes, so they must outlive it, as the locals of
// ReadBundleTable do.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  std::uint8_t U8() { return static_cast<std::uint8_t>(Little(1)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Little(4)); }
  std::uint64_t U64() { return Little(8); }
  std::string Text() {
    const std::uint16_t length = U16();
    Need(length);
    std::string text(bytes_.substr(at_, length));
    at_ += length;
    return text;
  }
  std::size_t remaining() const { return bytes_.size() - at_; }

 private:
  // Runs before the bytes are touched and so keeps at_ within the view; the subtraction in
  // remaining() relies on that.
  void Need(std::size_t count) const {
    if (remaining() < count) throw BundleFormatError("damaged: the table ends in the middle of an entry");
  }
  std::uint64_t Little(int count) {
    Need(static_cast<std::size_t>(count));
    std::uint64_t v = 0;
    // The step through uint8_t keeps a signed char from being sign-extended: a byte 0xFF would
    // otherwise set all the higher bits of v.
    for (int i = 0; i < count; ++i)
      v |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(bytes_[at_ + i])) << (8 * i);
    at_ += static_cast<std::size_t>(count);
    return v;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

void CheckName(const std::string& name, const char* what) {
  if (name.empty()) throw std::invalid_argument(fmt::format("a bundle {0} needs a name", what));
  if (name.size() > std::numeric_limits<std::uint16_t>::max())
    throw std::invalid_argument(fmt::format("the bundle {0} name \"{1}...\" is too long", what, name.substr(0, 40)));
}

// Payload offsets are running sums counted from the end of the table, so payloads of 10 and 5
// bytes get the offsets 0 and 10. They hold only if WriteBundle appends the payloads in this same
// order.
std::string WriteTable(const BundleContents& contents) {
  Writer table;
  std::unordered_map<std::string, std::uint32_t> indexOf;
  std::uint64_t offset = 0;
  for (std::uint32_t i = 0; i < contents.objects.size(); ++i) {
    const BundleObject& object = contents.objects[i];
    CheckName(object.name, "object");
    // The map catches a repeated name here and later gives each scene the index of its object, so
    // it must be complete before the scenes are written.
    if (!indexOf.emplace(object.name, i).second)
      throw std::invalid_argument(fmt::format("the bundle holds two objects named \"{0}\"", object.name));
    table.Text(object.name);
    table.U8(static_cast<std::uint8_t>(object.type));
    table.U64(offset);
    table.U64(object.payload.size());
    table.U64(PayloadChecksum(kBundleFormatVersion, object.payload));
    offset += object.payload.size();
  }
  for (const BundleScene& scene : contents.scenes) {
    CheckName(scene.path, "scene path");
    auto it = indexOf.find(scene.objectName);
    if (it == indexOf.end() || contents.objects[it->second].type != AssetType::Scene)
      throw std::invalid_argument(
          fmt::format("the scene \"{0}\" has no Scene object \"{1}\"", scene.path, scene.objectName));
    table.Text(scene.path);
    table.U32(it->second);
  }
  return std::move(table.bytes());
}

// Refuses impossible counts before ReadBundleTable reserves room for them, so a short file cannot
// ask for a huge allocation. The products are 64-bit and cannot overflow with 32-bit counts. In
// version 2, three objects and one scene need at least 3 * 28 + 7 = 91 bytes of table.
void CheckHeaderCounts(std::uint32_t version, std::uint32_t objects, std::uint32_t scenes, std::uint64_t tableSize) {
  if (objects * MinObjectEntry(version) + scenes * kMinSceneEntry > tableSize)
    throw BundleFormatError("damaged: the header counts more entries than the table can hold");
}

}  // namespace

// Passing an earlier result as `crc` continues it, so data can be summed in pieces.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
  return libdeflate_crc32(crc, bytes.data(), bytes.size());
}

// A CRC-32 is widened with zero upper bits, just as ReadBundleTable widens the 32-bit field of a
// version 1 entry, so the two compare directly.
std::uint64_t PayloadChecksum(std::uint32_t version, std::string_view payload) {
  return version == 1 ? Crc32(payload) : Xxh3(payload);
}

std::string WriteBundle(const BundleContents& contents) {
  const std::string table = WriteTable(contents);
  if (table.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::invalid_argument("the bundle table is too large");
  Writer out;
  out.bytes().append(kBundleMagic);
  out.U32(kBundleFormatVersion);
  out.U32(static_cast<std::uint32_t>(contents.objects.size()));
  out.U32(static_cast<std::uint32_t>(contents.scenes.size()));
  out.U32(static_cast<std::uint32_t>(table.size()));
  out.U32(Crc32(table));
  // The sum is computed before its own four bytes are appended, so it covers the mark and the five
  // fields: 8 + 5 * 4 = 28 bytes.
  out.U32(Crc32(out.bytes()));
  out.bytes().append(table);
  for (const BundleObject& object : contents.objects) out.bytes().append(object.payload);
  return std::move(out.bytes());
}

BundleTable ReadBundleTable(BundleSource& source) {
  const std::uint64_t size = source.size();
  if (size < kBundleHeaderSize) {
    throw BundleFormatError(size >= kBundleMagic.size() ? "truncated: the header is incomplete"
                                                        : "not a bundle: the file is too short");
  }
  std::string header(kBundleHeaderSize, '\0');
  if (!source.Read(0, header.size(), header.data())) throw BundleFormatError("the header cannot be read");
  // The mark is tested before the checksum so that a foreign file is reported as such and not as a
  // damaged bundle.
  if (std::string_view(header).substr(0, kBundleMagic.size()) != kBundleMagic)
    throw BundleFormatError("not a bundle: no GFBUNDLE mark at the start (a foreign file, or a wrong offset)");
  Reader fields(std::string_view(header).substr(kBundleMagic.size()));
  const std::uint32_t version = fields.U32();
  const std::uint32_t objectCount = fields.U32();
  const std::uint32_t sceneCount = fields.U32();
  const std::uint32_t tableSize = fields.U32();
  const std::uint32_t tableCrc = fields.U32();
  const std::uint32_t headerCrc = fields.U32();
  if (Crc32(std::string_view(header).substr(0, kBundleHeaderSize - 4)) != headerCrc)
    throw BundleFormatError("damaged: the header checksum does not match");
  // Comes after the checksum, so a flipped bit in the version reads as damage, and before the
  // counts, because the smallest entry size depends on the version.
  if (version < kOldestBundleFormatVersion || version > kBundleFormatVersion)
    throw BundleFormatError(fmt::format("format version {0} is not supported (this reader knows {1} to {2})",
                                        version, kOldestBundleFormatVersion, kBundleFormatVersion));
  // The size is known to be at least that of the header, so the subtraction cannot wrap. Passing
  // this test also bounds the table buffer by the bytes that really exist.
  if (tableSize > size - kBundleHeaderSize) throw BundleFormatError("truncated: the table is incomplete");
  CheckHeaderCounts(version, objectCount, sceneCount, tableSize);

  std::string tableBytes(tableSize, '\0');
  if (!source.Read(kBundleHeaderSize, tableBytes.size(), tableBytes.data()))
    throw BundleFormatError("the table cannot be read");
  if (Crc32(tableBytes) != tableCrc) throw BundleFormatError("damaged: the table checksum does not match");

  BundleTable table;
  table.version = version;
  table.tableCrc = tableCrc;
  const std::uint64_t payloadStart = kBundleHeaderSize + tableSize;
  const std::uint64_t payloadSize = size - payloadStart;
  std::uint64_t payloadEnd = 0;
  Reader entries(tableBytes);
  table.objects.reserve(objectCount);
  table.indexOf.reserve(objectCount);
  for (std::uint32_t i = 0; i < objectCount; ++i) {
    BundleEntry entry;
    entry.name = entries.Text();
    const std::uint8_t type = entries.U8();
    const std::uint64_t offset = entries.U64();
    entry.size = entries.U64();
    entry.checksum = version == 1 ? entries.U32() : entries.U64();
    if (entry.name.empty()) throw BundleFormatError("damaged: an object without a name");
    if (!IsKnownAssetType(type))
      throw BundleFormatError(fmt::format("the object \"{0}\" has the unknown type {1}", entry.name, type));
    entry.type = static_cast<AssetType>(type);
    // Compares by subtraction because offset + entry.size could wrap around for huge values. With
    // a payloadSize of 15, offset 10 and size 5 pass, while size 6 is refused.
    if (offset > payloadSize || entry.size > payloadSize - offset)
      throw BundleFormatError(fmt::format("truncated: the object \"{0}\" lies past the end of the file", entry.name));
    // The current size is the index this entry is about to get, so the push_back below must remain
    // the next change to table.objects.
    if (!table.indexOf.emplace(entry.name, table.objects.size()).second)
      throw BundleFormatError(fmt::format("damaged: two objects are named \"{0}\"", entry.name));
    // Stored offsets count from the end of the table; from here on they count from the start of
    // the bundle, as BundleSource::Read expects.
    entry.offset = payloadStart + offset;
    // Keeps the furthest end and not that of the last entry, so the entries need not be listed in
    // payload order.
    payloadEnd = std::max(payloadEnd, offset + entry.size);
    table.objects.push_back(std::move(entry));
  }
  // Scenes can be checked only once table.objects is full, since each index must point at a Scene
  // object in it.
  for (std::uint32_t i = 0; i < sceneCount; ++i) {
    std::string path = entries.Text();
    const std::uint32_t index = entries.U32();
    if (path.empty() || index >= table.objects.size() || table.objects[index].type != AssetType::Scene)
      throw BundleFormatError("damaged: a scene path without its scene");
    table.scenes.emplace_back(std::move(path), index);
  }
  if (entries.remaining() != 0) throw BundleFormatError("damaged: the table holds more than its entries");
  // Without objects payloadEnd stays 0, so nothing may follow the table then.
  if (payloadEnd != payloadSize)
    throw BundleFormatError(fmt::format("damaged: {0} bytes follow the last object", payloadSize - payloadEnd));
  return table;
}

}  // namespace scenix
