/*
 * Builds the addresses from which a version's files are fetched, each step extending the one
 * before: host, then base version, then list file.
 */
#include "files/common.h"
#include "files/res_path_mgr.h"
#include "hot_update/game_version.h"
#include "hot_update/update_settings.h"
#include "hot_update/version.h"

namespace HotUpdate {

std::string JoinAddress(const std::string& left, const std::string& right) {
  if (right.empty()) return left;
  // A right part with a leading "/" replaces the left one, so a part meant to extend an address
  // must start without it.
  if (right.front() == '/') return right;
  if (left.empty() || left.back() == '/') return left + right;
  return left + "/" + right;
}

void GameVersion::EnsureStaticInit() {
  static const bool done = [] {
    // VersionUtil reaches these builders through function pointers, which are set before
    // VersionHost or InitVars goes on.
    VersionUtil::VersionHost = &GameVersion::VersionHost;
    VersionUtil::VersionHostUrl = &GameVersion::VersionHostUrl;
    VersionUtil::VersionListUrl = &GameVersion::VersionListUrl;
    return true;
  }();
  (void)done;
}

std::string GameVersion::VersionHost() {
  EnsureStaticInit();
  return _updateVersionHost.empty() ? UpdateSettings::DefaultBaseAddress() : _updateVersionHost;
}

std::string GameVersion::VersionHostUrl(const std::string& remoteVersion) {
  return JoinAddress(VersionHost(), GF::Utils::Common::GetBaseVersion(remoteVersion));
}

std::string GameVersion::VersionListUrl(const std::string& remoteVersion) {
  return JoinAddress(VersionHostUrl(remoteVersion),
                     ResPathMgr::BundlePathRelative() + Version::VersionListFileName + "." + remoteVersion);
}

}  // namespace HotUpdate
