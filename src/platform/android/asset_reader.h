#pragma once
// The device's asset reader: files inside the application package's "assets/" folder. The package is the
// engine's application data path, as on an Android device. Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace android {

class AssetReader {
 public:
  // `path` is relative to the package's assets folder, for example "Bundles/Android/ui.bundle".
  static bool Exists(const std::string& path);
  // The file's bytes; nullopt when it is absent (or damaged, which is logged).
  static std::optional<std::string> ReadBytes(const std::string& path);
};

// A path into a package: "/x/game.apk!/assets/Bundles/a.bundle", or the URL form "jar:file:///x/game.apk!/...".
struct PackagePath {
  std::string package;  // the package file
  std::string asset;    // relative to its assets folder
};

std::optional<PackagePath> ParsePackagePath(std::string_view path);
bool IsPackagePath(std::string_view path);
// Reads through the cached package; nullopt when the path is not a package path or the file is absent.
std::optional<std::string> ReadPackagePath(std::string_view path);

}  // namespace android
