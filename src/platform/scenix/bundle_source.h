#pragma once
// Where a bundle's bytes come from: a file read on demand, or bytes in memory (a bundle inside an
// application package is read whole through the package reader). Engine-internal.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace scenix {

class BundleSource {
 public:
  virtual ~BundleSource() = default;
  // Bytes of the bundle, from its start offset to the end of the file.
  virtual std::uint64_t size() const = 0;
  // Reads exactly `length` bytes at `offset` (counted from the bundle's start); false on failure.
  virtual bool Read(std::uint64_t offset, std::size_t length, char* out) = 0;
};

// Paths inside an application package ("/x/game.apk!/assets/...") are read through this reader, which
// the platform's package layer provides.
struct PackageReader {
  std::function<bool(std::string_view path)> isPackagePath;
  std::function<std::optional<std::string>(std::string_view path)> read;  // nullopt: not in the package
};
void SetPackageReader(PackageReader reader);

// Null with `error` set when the file cannot be opened or `offset` lies past its end.
std::unique_ptr<BundleSource> OpenBundleSource(const std::string& path, std::uint64_t offset, std::string& error);
std::unique_ptr<BundleSource> MemoryBundleSource(std::string bytes, std::uint64_t offset, std::string& error);

}  // namespace scenix
