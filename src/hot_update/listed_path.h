#pragma once
// File names in a version list come from the update server: outside input. Before such a name becomes a
// path it must stay below the writable root: no absolute path, no ".." segment, no backslash or drive
// prefix, no NUL byte, and no folder link that leads elsewhere.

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
};

}  // namespace HotUpdate
