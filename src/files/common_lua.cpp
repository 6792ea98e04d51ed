// GF.Utils.Common
//
// GetTimestamp() -> integer                         whole seconds since 1970-01-01 UTC
// GetBaseVersion(version) -> string                 "1.2.3" gives "1"
// GetRelativePath(baseDirPath, subFullPath) -> string   with "\" separators
//
//   local major = GF.Utils.Common.GetBaseVersion(version)

#include "files/common.h"
#include "files/files_lua.h"
#include "gflua/gflua.h"

namespace GF::Utils {

void BindCommon(gflua::Env& env) {
  env.Class<Common>("GF.Utils.Common")
      .Static("GetTimestamp", &Common::GetTimestamp)
      .Static("GetBaseVersion", &Common::GetBaseVersion)
      .Static("GetRelativePath", &Common::GetRelativePath);
}

}  // namespace GF::Utils
