#pragma once
// The signed statement of one version list: "version_list.V.statement" beside "version_list.V". It
// names the platform, the version (Main.Sub.Fix) and the SHA-256 of the list's bytes as served, so a
// validly signed list is used only as what it was published as: not at another version's address, not
// at another platform's. When the version has a patch index, the statement names its SHA-256 too
// ("patches-sha256"); clients that know no patches pass over that line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HotUpdate {

class ListStatement {
 public:
  static constexpr const char* Suffix = ".statement";
  static constexpr const char* Kind = "version-list";
  static constexpr const char* PatchesKey = "patches-sha256";

  // The statement for `listBytes` as version `version` of `platform` (a bundle folder name such as
  // "Android"), signed with the secret key (hex); `patchIndexBytes` the version's patch index, if any.
  static std::string Write(const std::string& platform, const std::string& version, const std::string& listBytes,
                           const std::string& secretKeyHex, const std::optional<std::string>& patchIndexBytes = {});
  // "" when `statement` is signed by the game's key and names `platform`, `version` and these bytes;
  // otherwise why the list cannot be used. `patchesSha256`, when given, receives the digest of the patch
  // index the statement names ("" for none).
  static std::string Problem(const std::vector<std::uint8_t>& statement, const std::string& platform,
                             const std::string& version, const std::vector<std::uint8_t>& listBytes,
                             const std::string& publicKeyHex, std::string* patchesSha256 = nullptr);
};

}  // namespace HotUpdate
