// GF.Utils.Common
//
//   local major = GF.Utils.Common.GetBaseVersion(version)

#include "files/common.h"
#include "files/files_lua.h"
#include "gflua/gflua.h"

namespace GF::Utils {

// Exposes three of Common's static functions to Lua as GF.Utils.Common, each paired with a usage
// text; SecondsSince1970, which takes a C++ time point, has no entry.
void BindCommon(gflua::Env& env) {
  // Bare member pointers work because each name has a single overload; a second one would need a
  // cast or lambda to choose.
  env.Class<Common>("GF.Utils.Common")
      .Static("GetTimestamp", &Common::GetTimestamp,
          "-> integer  whole seconds since 1970-01-01 UTC by the engine's clock, rounded to the nearest")
      .Static("GetBaseVersion", &Common::GetBaseVersion,
          "version -> string  the text before the first \".\" (\"1\" of \"1.2.3\"); the whole text without one")
      .Static("GetRelativePath", &Common::GetRelativePath,
          "baseDirPath, subFullPath -> string  the relative address from a folder to a full path, with \"\\\" "
          "separators and spaces as %20 (\"b%20c\\d.txt\"); raises an error for a relative path");
}

}  // namespace GF::Utils
