#pragma once
// GameVersion: the hot update's entry point for the scripts. This part holds the addresses on the update
// server; every version has a folder of its own there:
//   base                 VersionHost()
//   version address      base joined with the version's base version ("2" for "2.5.1")
//   version list         version address joined with "Bundles/<Platform>/version_list." + version

#include <string>

namespace HotUpdate {

class GameVersion {
 public:
  // The base address chosen by the script for the running update; "" selects the build setting.
  static inline std::string _updateVersionHost;

  static std::string VersionHost();
  static std::string VersionHostUrl(const std::string& remoteVersion);
  static std::string VersionListUrl(const std::string& remoteVersion);

  // Points VersionUtil's address builders at these; runs once, on the first use of GameVersion.
  static void EnsureStaticInit();
};

// Path-combine rule of the addresses: one "/" between the parts unless the left one is empty or ends
// with "/"; a right part that starts with "/" stands alone, and an empty one adds nothing.
std::string JoinAddress(const std::string& left, const std::string& right);

}  // namespace HotUpdate
