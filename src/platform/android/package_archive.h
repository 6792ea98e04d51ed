#pragma once
// Read access to an application package file (a ZIP archive), the way the device's asset manager reads it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

struct zip;

namespace android {

class PackageArchive {
 public:
  // Opens `file` read-only; nullptr with `error` set when it is missing or not a readable ZIP archive.
  static std::unique_ptr<PackageArchive> Open(const std::string& file, std::string& error);
  ~PackageArchive();
  PackageArchive(const PackageArchive&) = delete;
  PackageArchive& operator=(const PackageArchive&) = delete;

  const std::string& File() const { return file_; }

  // Entry names are exact and case-sensitive, as on a device; directory entries do not count as files.
  bool Contains(const std::string& entry) const;

  // The whole entry; nullopt when it is absent, or with `error` set when its data is damaged.
  std::optional<std::string> Read(const std::string& entry, std::string& error) const;

 private:
  PackageArchive(std::string file, struct zip* archive) : file_(std::move(file)), archive_(archive) {}
  std::optional<std::uint64_t> Locate(const std::string& entry) const;

  std::string file_;
  struct zip* archive_;
};

// The package in use, opened once and kept until its path or the file on disk changes. A package that
// cannot be opened is reported once per change and answers nullptr. Main thread only.
const PackageArchive* CachedPackage(const std::string& file);

// Drops the cached package (tests, and anyone about to rewrite the file in place).
void ClosePackageCache();

}  // namespace android
