#pragma once
// scenix::Vector3 in Lua is a value: a table {x=, y=, z=} that shares the metatable of the global
// Vector3 (arithmetic, equality with the engine's tolerance, tostring). Reading t.position gives a
// copy; set the whole vector back to change it:
//
//   local p = transform.position
//   p.x = p.x + 1
//   transform.position = p                    -- or Vector3(1, 2, 3), Vector3.New(1, 2, 3)
//
// Include this header in every file that binds a function taking or returning a Vector3.

#include <string>

#include "gflua/gflua.h"
#include "scenix/vector.h"

namespace gflua {

template <>
struct Convert<scenix::Vector3> {
  static int Push(lua_State* L, const scenix::Vector3& value);
  // A table with number fields x, y, z (a missing one counts as 0).
  static scenix::Vector3 Check(lua_State* L, int index);
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE; }
  static std::string Name(lua_State*) { return "Vector3"; }
};

}  // namespace gflua

GFLUA_CALLBACK_SHAPE(void(scenix::Vector3));
GFLUA_CALLBACK_SHAPE(scenix::Vector3());
