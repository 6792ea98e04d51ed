#pragma once
// scenix::Bounds in Lua is a value: a table {center = Vector3, extents = Vector3} sharing the metatable
// of the global Bounds (size, min, max, Contains, ...). Include this header in every file that binds a
// function taking or returning bounds.

#include <string>

#include "gflua/gflua.h"
#include "scenix/geometry.h"

namespace gflua {

template <>
struct Convert<scenix::Bounds> {
  static int Push(lua_State* L, const scenix::Bounds& bounds);
  // A table with Vector3 fields center and extents (a missing one counts as zero).
  static scenix::Bounds Check(lua_State* L, int index);
  // A table with an extents field (so that bounds and a Vector3 tell apart in overloads).
  static bool Is(lua_State* L, int index);
  static std::string Name(lua_State*) { return "Bounds"; }
};

}  // namespace gflua
