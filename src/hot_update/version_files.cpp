#include "hot_update/version_files.h"

#include <filesystem>

#include "files/errors.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "files/text_encoding.h"
#include "hot_update/version.h"
#include "shell/global_config.h"

namespace HotUpdate {
namespace {

std::string Decoded(std::optional<std::string> bytes, const char* name) {
  if (!bytes) throw GF::ArgumentError(std::string(name) + ": found in neither copy");
  return GF::Utils::SanitizeUtf8(std::move(*bytes));
}

}  // namespace

std::string VersionFiles::LocalVersionText() {
  const std::string name = Version::VersionFileName;
  if (GlobalConfig::SkipsWritableCopy()) return PackageVersionText();
  std::optional<std::string> fullPath;
  switch (ResPathMgr::GetResourceFullPath(name, false, fullPath)) {
    case ResPathMgr::ResourceFullPathType::InDocument:
      return Decoded(ResPathMgr::ReadAllBytes(*fullPath), Version::VersionFileName);
    case ResPathMgr::ResourceFullPathType::InApp:
      return Decoded(ResPathMgr::LoadSyncStreamingAssets(name), Version::VersionFileName);
    case ResPathMgr::ResourceFullPathType::Invalid:
      break;
  }
  return Decoded(std::nullopt, Version::VersionFileName);
}

std::string VersionFiles::PackageVersionText() {
  return Decoded(ResPathMgr::LoadSyncStreamingAssets(Version::VersionFileName), Version::VersionFileName);
}

std::optional<std::string> VersionFiles::ReadWritable(const std::string& name) {
  std::string fullPath;
  if (!ResPathMgr::TryGetDocumentResourcePath(name, false, fullPath)) return std::nullopt;
  return GF::Utils::SanitizeUtf8(ResPathMgr::ReadAllBytes(fullPath));
}

void VersionFiles::WriteWritable(const std::string& name, const std::string& content) {
  GF::Utils::FileUtils::WriteTextFile(ResPathMgr::DocumentPath() + name, content, false);
}

}  // namespace HotUpdate
