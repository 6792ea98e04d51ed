#pragma once
// GameVersion: the hot update's entry point for the scripts.
//
//   CheckUpdate(url, json, cb)   POSTs the JSON to the version server; cb(error text, body), unread here
//   Update(target, host, cb)     reconciles the writable copy with the package, fetches the target's list,
//                                downloads what differs (5 at a time), writes "version.txt" last and calls
//                                the scripts' GlobalFinishHotUpdate; cb receives progress texts
//
// Addresses on the update server, where every version has a folder of its own:
//   base                 VersionHost()
//   version address      base joined with the version's base version ("2" for "2.5.1")
//   version list         version address joined with "Bundles/<Platform>/version_list." + version

#include <functional>
#include <memory>
#include <string>

#include "scenix/routine.h"
#include "scenix/web_request.h"

namespace HotUpdate {

class Version;

class GameVersion {
 public:
  using CheckCallback = std::function<void(std::string error, std::string body)>;
  using ProgressText = std::function<void(std::string)>;

  // The base address chosen by the script for the running update; "" selects the build setting.
  static inline std::string _updateVersionHost;

  static void CheckUpdate(const std::string& url, const std::string& data, CheckCallback callback);
  static scenix::Routine DoPostJson(std::string url, std::string data, CheckCallback callback, int customTimeout);
  // "null" without headers, else "{ k=v  k=v }".
  static std::string ToPrettyString(const scenix::WebRequest::Headers* dict);

  // Raises the version's parse error, or the package version's read error, before anything starts.
  static void Update(const std::string& targetVer, const std::string& updateVersionHost, ProgressText callback);
  static scenix::Routine HotUpdate(ProgressText callback);
  static void InitVars(std::shared_ptr<Version> remote, const std::string& updateVersionHost);
  // A package whose version differs from the one the writable copy was built on discards the downloads.
  static void CheckDelOldRes();
  static void SaveVersionInfo(const std::string& versionList);
  static void SetLocalVersion(const std::string& content);
  static void SetTransferVersion();
  static void CleanHotUpdateRes();
  static void CleanHotUpdateStatus();
  static void FinishUpdate();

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
