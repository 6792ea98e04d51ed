// GF.Utils.Common
//
//   local major = GF.Utils.Common.GetBaseVersion(version)

#include "files/common.h"
#include "files/files_lua.h"
#include "gflua/gflua.h"

namespace GF::Utils {

// Exposes Common to Lua as GF.Utils.Common, binding three of its static functions directly under
// their C++ names; the rounding helper SecondsSince1970 is not bound and stays on the C++ side.
void BindCommon(gflua::Env& env) {
  env.Class<Common>("GF.Utils.Common")
      .Static("GetTimestamp", &Common::GetTimestamp, "-> integer  seconds since 1970-01-01 UTC")
      .Static("GetBaseVersion", &Common::GetBaseVersion, "version -> string  the main and sub numbers of a version")
      .Static("GetRelativePath", &Common::GetRelativePath,
          "baseDirPath, subFullPath -> string  a path relative to a folder");
}

}  // namespace GF::Utils
