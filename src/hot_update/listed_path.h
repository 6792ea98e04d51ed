#pragma once
// File names in a version list come from the update server: outside input. Before such a name becomes a
// path it must stay below the writable root: no absolute path, no ".." segment, no backslash or drive
// prefix, no NUL byte, no folder link that leads elsewhere, and nothing inside the update's staging
// folder.

#include <optional>
#include <string>
#include <string_view>

namespace HotUpdate {

class ListedPath {
 public:
  // Why `name` cannot be used as a relative path; "" when it can.
  static std::string Problem(std::string_view name);
  // root + prefix + "/" + name when the name is usable and the result resolves inside `root`; otherwise
  // nullopt, with an error logged.
  static std::optional<std::string> UnderRoot(const std::string& root, const std::string& prefix,
                                              const std::string& name);
  // `name` as the path of an address: every "/"-separated segment percent-encoded, so a name holding
  // a space, "#", "?" or "%" still names its file on the server.
  static std::string AsUrlPath(std::string_view name);
};

}  // namespace HotUpdate
