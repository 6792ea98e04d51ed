/*
 * Reads whole entries from a ZIP package through libzip and keeps the package in use open between
 * calls. CachedPackage compares the file's path, time stamp and size with those of the open
 * archive and reopens on a difference. Reopening or closing the cache destroys the old archive, so
 * a pointer from CachedPackage must not be kept across either.
 */
#include "android/package_archive.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "android/zip_error.h"
#include "scenix/log.h"

namespace android {
namespace {

// Entry sizes come from the archive itself, so a damaged header must not decide how much we allocate.
constexpr zip_uint64_t kMaxReserve = 64u << 20;

}  // namespace

std::unique_ptr<PackageArchive> PackageArchive::Open(const std::string& file, std::string& error) {
  int code = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &code);
  if (archive == nullptr) {
    error = ZipErrorText(code);
    return nullptr;
  }
  return std::unique_ptr<PackageArchive>(new PackageArchive(file, archive));
}

// The archive was opened only for reading, so it is discarded and nothing is written back.
PackageArchive::~PackageArchive() { zip_discard(archive_); }

// A trailing slash marks a directory entry, so such names are turned away before the lookup.
std::optional<std::uint64_t> PackageArchive::Locate(const std::string& entry) const {
  if (entry.empty() || entry.back() == '/') return std::nullopt;
  zip_int64_t index = zip_name_locate(archive_, entry.c_str(), 0);
  if (index < 0) return std::nullopt;
  return static_cast<std::uint64_t>(index);
}

bool PackageArchive::Contains(const std::string& entry) const { return Locate(entry).has_value(); }

// An absent entry leaves `error` untouched; a failed read sets it. Callers tell the two apart that
// way.
std::optional<std::string> PackageArchive::Read(const std::string& entry, std::string& error) const {
  std::optional<std::uint64_t> index = Locate(entry);
  if (!index) return std::nullopt;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(archive_, *index, 0, &stat) != 0) {
    error = zip_strerror(archive_);
    return std::nullopt;
  }
  zip_file_t* stream = zip_fopen_index(archive_, *index, 0);
  if (stream == nullptr) {
    error = zip_strerror(archive_);
    return std::nullopt;
  }
  std::string bytes;
  if (stat.valid & ZIP_STAT_SIZE) bytes.reserve(std::min(stat.size, kMaxReserve));
  char buffer[1 << 16];
  zip_int64_t got = 0;
  while ((got = zip_fread(stream, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(got));
  // The message belongs to the stream, so it is copied before zip_fclose frees it.
  if (got < 0) error = zip_file_strerror(stream);
  zip_fclose(stream);
  if (got < 0) return std::nullopt;
  if ((stat.valid & ZIP_STAT_SIZE) && bytes.size() != stat.size) {
    error = "entry is shorter than its recorded size";
    return std::nullopt;
  }
  return bytes;
}

namespace {

// What identifies one state of the package file: a rewrite changes its time stamp or size.
struct PackageKey {
  std::string file;
  std::filesystem::file_time_type modified{};
  std::uintmax_t size = 0;
  bool operator==(const PackageKey&) const = default;
};

// The error_code overloads keep a missing file from throwing. Its key comes out the same each
// time, so the failed open is not repeated.
PackageKey KeyOf(const std::string& file) {
  PackageKey key{file};
  std::error_code ec;
  key.modified = std::filesystem::last_write_time(file, ec);
  key.size = std::filesystem::file_size(file, ec);
  if (ec) key.size = 0;
  return key;
}

// A key with a null archive records a failed open; no key means nothing has been tried.
struct PackageSlot {
  std::optional<PackageKey> key;
  std::unique_ptr<PackageArchive> archive;
};

PackageSlot& Slot() {
  static PackageSlot slot;
  return slot;
}

}  // namespace

const PackageArchive* CachedPackage(const std::string& file) {
  PackageSlot& slot = Slot();
  PackageKey key = KeyOf(file);
  if (slot.key && *slot.key == key) return slot.archive.get();
  slot.archive.reset();
  // Stored before the open, so that a failure is remembered too.
  slot.key = key;
  std::string error;
  slot.archive = PackageArchive::Open(file, error);
  if (!slot.archive) scenix::Log::Error("Android package cannot be opened: {0} ({1})", file, error);
  return slot.archive.get();
}

void ClosePackageCache() {
  Slot().archive.reset();
  Slot().key.reset();
}

}  // namespace android
