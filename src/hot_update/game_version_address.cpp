/*
 * Builds the update server's addresses from the current base address and a parsed version, and
 * hands the same builders to VersionUtil as hooks.
 */
#include "files/res_path_mgr.h"
#include "hot_update/game_version.h"
#include "hot_update/update_settings.h"
#include "hot_update/version.h"

namespace HotUpdate {

std::string JoinAddress(const std::string& left, const std::string& right) {
  if (right.empty()) return left;
  if (right.front() == '/') return right;
  if (left.empty() || left.back() == '/') return left + right;
  return left + "/" + right;
}

void GameVersion::EnsureStaticInit() {
  // The static's initialiser runs on the first call only, so later calls cost almost nothing and
  // leave the hooks as they are.
  static const bool done = [] {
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

// The version's text reaches the address only as its numbers: a text that is no version raises here.
std::string GameVersion::VersionHostUrl(const std::string& remoteVersion) {
  return JoinAddress(VersionHost(), std::to_string(Version(remoteVersion).Main));
}

// Versions 2.5.1 and 2.6.0 share the folder "2"; the canonical version at the end of the name
// tells their lists apart. The relative path must not begin with "/", or JoinAddress would drop
// the host.
std::string GameVersion::VersionListUrl(const std::string& remoteVersion) {
  const Version version(remoteVersion);
  return JoinAddress(JoinAddress(VersionHost(), std::to_string(version.Main)),
                     ResPathMgr::BundlePathRelative() + Version::VersionListFileName + "." + version.Canonical());
}

}  // namespace HotUpdate
