// The version files of the writable copy and their upkeep when the installed package changes.

#include <memory>
#include <string_view>

#include "assets/resource_manager.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "hot_update/game_version.h"
#include "hot_update/version.h"
#include "hot_update/version_files.h"
#include "scenix/log.h"
#include "scenix/text.h"

namespace HotUpdate {
// Update calls this after CheckDelOldRes, which may rewrite the version file. `remote` must not be
// null, since HotUpdate and SaveVersionInfo dereference it; an empty host selects the default
// address.
void GameVersion::InitVars(std::shared_ptr<Version> remote, const std::string& updateVersionHost) {
  EnsureStaticInit();
  VersionUtil::LocalVersion = Version::GetLocalVersion();
  VersionUtil::InAppVersion = Version::GetInAppVersion();
  VersionUtil::RemoteVersion = std::move(remote);
  _updateVersionHost = updateVersionHost;
}

void GameVersion::CheckDelOldRes() {
  const std::optional<std::string> installed = VersionFiles::ReadWritable(Version::TransferredVersionFileName);
  if (!installed) {
    // No record yet: the package version is noted and nothing is deleted.
    SetTransferVersion();
    return;
  }
  const std::string inApp = GF::Resource::ResourceManager::GetPackageVersion();
  scenix::Log::Info("CheckDelOldRes inAppVersion: {0}, installedVersion: {1}", Version(inApp).String, *installed);
  // Any difference counts, a lower package version too; "2.5.0\n" and "2.5.0" are equal once
  // trimmed.
  if (scenix::TrimWhiteSpace(*installed) != scenix::TrimWhiteSpace(inApp)) CleanHotUpdateRes();
}

void GameVersion::SaveVersionInfo(const std::string& /*versionList*/) { SetLocalVersion(VersionUtil::RemoteVersion->String); }

// Only a version goes into the file, and always as Main.Sub.Fix: the file is read back as the version
// the addresses of the next update are built from.
void GameVersion::SetLocalVersion(const std::string& content) {
  VersionFiles::WriteWritable(Version::VersionFileName, Version(content).Canonical());
}

// Writing both files puts the local version back to the package's and drops a hot-updated number.
void GameVersion::SetTransferVersion() {
  const std::string inApp = GF::Resource::ResourceManager::GetPackageVersion();
  VersionFiles::WriteWritable(Version::TransferredVersionFileName, std::string(scenix::TrimWhiteSpace(inApp)));
  SetLocalVersion(inApp);
}

void GameVersion::CleanHotUpdateRes() {
  const std::string root = ResPathMgr::DocumentPath();
  GF::Utils::FileUtils::DeleteDir(root + ResPathMgr::BundleDirName());
  GF::Utils::FileUtils::DeleteDir(root + Version::PreHotUpdateDir);
  // The record is written after the deletions: if a package change led here and the run is cut
  // short, the old record still differs and the next check cleans again.
  SetTransferVersion();
}

void GameVersion::CleanHotUpdateStatus() { SetTransferVersion(); }

}  // namespace HotUpdate
