/*
 * Serves files from the "assets/" folder of a package, either the application's own or one named
 * inside a path. Both routes end in ReadAsset, which takes the archive from CachedPackage. That
 * cache holds one package at a time, so switching between two packages reopens them.
 */
#include "android/asset_reader.h"

#include "android/package_archive.h"
#include "scenix/application.h"
#include "scenix/log.h"

namespace android {
namespace {

constexpr std::string_view kAssetsMarker = "!/assets/";
constexpr std::string_view kAssetsFolder = "assets/";

// A missing entry gives nullopt without a log line, because Read sets `error` only for damage. A
// package that cannot be opened is logged by CachedPackage.
std::optional<std::string> ReadAsset(const std::string& package, const std::string& path) {
  const PackageArchive* archive = CachedPackage(package);
  if (archive == nullptr) return std::nullopt;
  std::string entry = std::string(kAssetsFolder) + path;
  std::string error;
  std::optional<std::string> bytes = archive->Read(entry, error);
  if (!error.empty()) scenix::Log::Error("Android asset cannot be read: {0}!/{1} ({2})", package, entry, error);
  return bytes;
}

void StripPrefix(std::string_view& text, std::string_view prefix) {
  if (text.starts_with(prefix)) text.remove_prefix(prefix.size());
}

}  // namespace

bool AssetReader::Exists(const std::string& path) {
  const PackageArchive* archive = CachedPackage(scenix::Application::dataPath());
  return archive != nullptr && archive->Contains(std::string(kAssetsFolder) + path);
}

std::optional<std::string> AssetReader::ReadBytes(const std::string& path) {
  return ReadAsset(scenix::Application::dataPath(), path);
}

std::optional<PackagePath> ParsePackagePath(std::string_view path) {
  size_t marker = path.find(kAssetsMarker);
  if (marker == std::string_view::npos) return std::nullopt;
  std::string_view package = path.substr(0, marker);
  StripPrefix(package, "jar:");
  StripPrefix(package, "file://");
  if (package.empty()) return std::nullopt;
  return PackagePath{std::string(package), std::string(path.substr(marker + kAssetsMarker.size()))};
}

bool IsPackagePath(std::string_view path) { return ParsePackagePath(path).has_value(); }

std::optional<std::string> ReadPackagePath(std::string_view path) {
  std::optional<PackagePath> parsed = ParsePackagePath(path);
  if (!parsed) return std::nullopt;
  return ReadAsset(parsed->package, parsed->asset);
}

}  // namespace android
