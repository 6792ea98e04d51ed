#pragma once
// The signed statement of one version list: "version_list.V.statement" beside "version_list.V". It
// names the platform, the version (Main.Sub.Fix) and the SHA-256 of the list's bytes as served, so a
// validly signed list is used only as what it was published as: not at another version's address, not
// at another platform's.

#include <cstdint>
#include <string>
#include <vector>

namespace HotUpdate {

class ListStatement {
 public:
  static constexpr const char* Suffix = ".statement";
  static constexpr const char* Kind = "version-list";

  // The statement for `listBytes` as version `version` of `platform` (a bundle folder name such as
  // "Android"), signed with the secret key (hex).
  static std::string Write(const std::string& platform, const std::string& version, const std::string& listBytes,
                           const std::string& secretKeyHex);
  // "" when `statement` is signed by the game's key and names `platform`, `version` and these bytes;
  // otherwise why the list cannot be used.
  static std::string Problem(const std::vector<std::uint8_t>& statement, const std::string& platform,
                             const std::string& version, const std::vector<std::uint8_t>& listBytes,
                             const std::string& publicKeyHex);
};

}  // namespace HotUpdate
