#pragma once
// Where the client's files live: the writable copy under the persistent data directory ("document" path)
// and the in-package copy in the package's read-only assets directory ("product" path). The writable copy
// always wins. Paths are computed once, when the instance is first created, for the emulated platform.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ResPathMgr {
 public:
  static constexpr const char* PlatName_Mac = "MacOS";
  static constexpr const char* PlatName_Ios = "IOS";
  static constexpr const char* PlatName_Android = "Android";
  static constexpr const char* PlatName_Windows = "Windows";

  enum class ResourceFullPathType : std::int32_t {
    Invalid = 0,     // in neither copy
    InApp = 1,       // only in the in-package copy
    InDocument = 2,  // in the writable copy
  };

  // Creates the instance on first use, which computes every path and writes them to the log.
  static ResPathMgr& Instance();
  // Forgets the instance and every computed path so that the next Instance() runs again (tests switch the
  // emulated platform between cases).
  static void ResetForTests();

  static void InitResourcePath();

  // Paths computed at start-up; scripts may override them.
  static const std::string& ProductPathWithProtocol();
  static void SetProductPathWithProtocol(std::string value);
  static const std::string& ProductPath();
  static void SetProductPath(std::string value);
  static const std::string& BundlePathRelative();
  static void SetBundlePathRelative(std::string value);
  static const std::string& ApplicationPath();
  static void SetApplicationPath(std::string value);
  static const std::string& DocumentPathProtocol();

  // Computed on every call; usable before Instance().
  static std::string DocumentPath();
  static std::string BundleDirName() { return "Bundles"; }
  static std::string BundleBuildOutPath();
  static std::string BundlePlatformName() { return GetPlatformName(); }
  static std::string BuildPlatformName() { return GetPlatformName(); }
  static std::string GetPlatformName();
  static std::string GetFileProtocol();
  static std::string GetAppDataPath();

  // Lookups of a path relative to the roots. `fullPath` is always set, found or not.
  static bool TryGetDocumentResourcePath(const std::string& path, bool isProtocol, std::string& fullPath);
  static bool TryGetInAppStreamingPath(const std::string& path, bool isProtocol, std::string& fullPath);

  // Development check that `path` names its file with the letter case stored on disk.
  static bool FileExistsWithCase(const std::string& path);

  // Writable copy first; `fullPath` is nullopt when the path is in neither copy.
  static ResourceFullPathType GetResourceFullPath(const std::string& path, bool isProtocol,
                                                  std::optional<std::string>& fullPath);
  // The full path of the winning copy, or "" when there is none.
  static std::string GetResourceFullPath(const std::string& filename);

  // Whole file by absolute path; throws GF::NotFoundError when it does not exist.
  static std::string ReadAllBytes(const std::string& path);

  // The in-package copy by relative path (the package's assets on Android).
  static bool IsExistStreamingAssets(const std::string& path);
  static std::optional<std::string> LoadSyncStreamingAssets(const std::string& path);

  ~ResPathMgr() = default;
  ResPathMgr(const ResPathMgr&) = delete;
  ResPathMgr& operator=(const ResPathMgr&) = delete;

 private:
  ResPathMgr();

  static std::unique_ptr<ResPathMgr> _Instance;
};
