#pragma once
// Names that outside input turns into paths (version lists, bundle manifests) must stay relative: no
// absolute path, no ".." segment, no backslash or drive prefix, no NUL byte.

#include <string>
#include <string_view>

namespace scenix {

// Why `name` cannot be used as a relative path; "" when it can.
std::string RelativeNameProblem(std::string_view name);

}  // namespace scenix
