// CoreExtend.IsNull(obj) -> boolean: true for nil and for a host object that has been destroyed (a
// destroyed scene object still referenced from Lua).
//
//   if CoreExtend.IsNull(self.gameObject) then return end

#include "files/core_extend.h"
#include "files/files_lua.h"
#include "gflua/gflua.h"

void BindCoreExtend(gflua::Env& env) {
  env.Class<CoreExtend>("CoreExtend").Static("IsNull", [](gflua::StackValue obj) { return obj.IsNull(); },
      "obj -> boolean  true for nil and for an engine object that was destroyed while Lua still holds it; "
      "false for anything else");
}
