/*
 * Maps the platform names listed by PlatformOptions to a build target and to a bundle folder. A
 * new platform has to be added to the list, to both mappings and to the error text in
 * BundleFolderOf.
 */
#include "app/platform_names.h"

#include <fmt/format.h>

#include "files/errors.h"
#include "files/res_path_mgr.h"

namespace gfapp {

const std::vector<std::string>& PlatformOptions() {
  static const std::vector<std::string> names{"linux", "android", "ios", "windows", "macos"};
  return names;
}

// Unlike BundleFolderOf, this never fails: "linux", "windows" and any unknown name get the Windows
// target.
std::string BuildTargetOf(const std::string& platform) {
  if (platform == "android") return "Android";
  if (platform == "ios") return "iOS";
  if (platform == "macos") return "StandaloneOSX";
  return "StandaloneWindows64";
}

std::string BundleFolderOf(const std::string& platform) {
  // Linux has no bundle folder of its own and uses the Windows one.
  if (platform == "linux" || platform == "windows") return ResPathMgr::PlatName_Windows;
  if (platform == "android") return ResPathMgr::PlatName_Android;
  if (platform == "ios") return ResPathMgr::PlatName_Ios;
  if (platform == "macos") return ResPathMgr::PlatName_Mac;
  throw GF::Error(fmt::format("platform \"{0}\": not one of linux, android, ios, windows, macos", platform));
}

}  // namespace gfapp
