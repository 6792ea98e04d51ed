#pragma once
// Ray-cast hits in Lua are records: tables
//   RaycastHit   {point = Vector3, normal = Vector3, distance = n, collider = Collider|nil,
//                 transform = Transform|nil, rigidbody = Rigidbody|nil}
//   RaycastHit2D {point = Vector2, normal = Vector2, distance = n, fraction = n, collider = Collider2D|nil,
//                 transform = Transform|nil}
// A miss is a record whose collider is nil and whose distance is 0. Hits read back from Lua (a callback's
// result, an array element written by a script) take point, normal, distance and collider.
// Include this header in every file that binds a function taking or returning a hit.

#include <memory>
#include <string>

#include "gflua/gflua.h"
#include "physics/collider.h"
#include "physics/collider_2d.h"
#include "physics/raycast_hit.h"

namespace gflua {

template <>
struct Convert<scenix::RaycastHit> {
  static int Push(lua_State* L, const scenix::RaycastHit& hit);
  static scenix::RaycastHit Check(lua_State* L, int index);
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE; }
  static std::string Name(lua_State*) { return "RaycastHit"; }
};

template <>
struct Convert<scenix::RaycastHit2D> {
  static int Push(lua_State* L, const scenix::RaycastHit2D& hit);
  static scenix::RaycastHit2D Check(lua_State* L, int index);
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE; }
  static std::string Name(lua_State*) { return "RaycastHit2D"; }
};

}  // namespace gflua

// Lua functions that hear of a collider (trigger forwarders) or of a hit.
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::Collider>));
GFLUA_CALLBACK_SHAPE(void(std::shared_ptr<scenix::Collider2D>));
GFLUA_CALLBACK_SHAPE(void(scenix::RaycastHit));
