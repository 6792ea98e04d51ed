#pragma once
// Versions of the hot update, written Main.Sub.Fix: the parsed value, the versions of the running
// update, and what an update check may decide.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace HotUpdate {

enum class UpdateType : std::int32_t { NoUpdate = 0, ForceUpdate = 1, HotUpdate = 2 };

class Version {
 public:
  static constexpr const char* VersionFileName = "version.txt";
  static constexpr const char* VersionListFileName = "version_list";
  static constexpr const char* DynamicresVersionListFileName = "dynamicres_version_list";
  static constexpr const char* TransferredVersionFileName = "transfered_version.txt";
  static constexpr const char* PreDownloadDir = "PreDownload";
  static constexpr const char* PreHotUpdateDir = "PreHotUpdate";

  // Raises GF::IndexError for fewer than three pieces and GF::FormatError for a piece that is not a
  // decimal integer (an empty piece reads as 0; pieces after the third are not read). A text holding
  // anything but digits, ".", signs and white space is refused with GF::FormatError as a whole: the
  // text comes from servers and scripts, and a version reaches file names and addresses.
  explicit Version(std::string_view version);

  std::string String;  // the text, trimmed
  std::int32_t Main = 0;
  std::int32_t Sub = 0;
  std::int32_t Fix = 0;

  // "Main.Sub.Fix" of the numbers: the form addresses, file names and "version.txt" are built from,
  // whatever spelling the text had ("1..9" gives "1.0.9").
  std::string Canonical() const;

  // The version of the client's current files: "version.txt" of the writable copy, else of the package.
  static std::shared_ptr<Version> GetLocalVersion();
  // The installed package's "version.txt".
  static std::shared_ptr<Version> GetInAppVersion();

  // Whether a hot update leads from `local` to `remote`: never across a change of Main.
  static bool NeedUpdate(const std::shared_ptr<Version>& local, const std::shared_ptr<Version>& remote);
  static bool Less(const Version& self, const Version& other);
  // Less, or the very same object (two objects of equal numbers are not "equal" here).
  static bool LessOrEqual(const Version& self, const Version& other);
};

// The versions of the running update and the address builders that GameVersion installs.
class VersionUtil {
 public:
  static inline std::shared_ptr<Version> LocalVersion;
  static inline std::shared_ptr<Version> InAppVersion;
  static inline std::shared_ptr<Version> RemoteVersion;
  static inline std::function<std::string()> VersionHost;
  static inline std::function<std::string(std::string)> VersionHostUrl;
  static inline std::function<std::string(std::string)> VersionListUrl;
};

}  // namespace HotUpdate
