#pragma once
// scenix::Ray in Lua is a value: a table {origin = Vector3, direction = Vector3} sharing the metatable
// of the global Ray (GetPoint, tostring). Ray(origin, direction) normalises the direction.
// Include this header in every file that binds a function taking or returning a ray.

#include <string>

#include "gflua/gflua.h"
#include "scenix/geometry.h"

namespace gflua {

template <>
struct Convert<scenix::Ray> {
  static int Push(lua_State* L, const scenix::Ray& ray);
  // A table with Vector3 fields origin and direction; the direction is normalised.
  static scenix::Ray Check(lua_State* L, int index);
  // A table with an origin field (so that a ray and a Vector3 tell apart in overloads).
  static bool Is(lua_State* L, int index);
  static std::string Name(lua_State*) { return "Ray"; }
};

}  // namespace gflua
