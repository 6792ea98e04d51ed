#pragma once
// scenix::Vector2, Vector3, Vector4, Quaternion ({x=, y=, z=, w=}) and Color in Lua are values: tables {x=, y=[, z=]} and {r=, g=, b=, a=}
// that share the metatable of the global Vector2, Vector3 or Color (arithmetic, equality with the
// engine's tolerance, tostring). Reading t.position gives a copy; set the whole vector back to change it:
//
//   local p = transform.position
//   p.x = p.x + 1
//   transform.position = p                    -- or Vector3(1, 2, 3), Vector3.New(1, 2, 3)
//
// Include this header in every file that binds a function taking or returning one of them.

#include <initializer_list>
#include <string>
#include <string_view>

#include "gflua/gflua.h"
#include "scenix/color.h"
#include "scenix/quaternion.h"
#include "scenix/vector.h"

namespace GF::detail {

struct NamedNumber {
  const char* name;
  float value;
};
// The number field of a value table (a missing one counts as 0); BadArgument when it is not a number.
float NumberField(lua_State* L, int table, const char* name, const char* typeName);
// Gives the table on top of the stack the metatable kept in the registry under metatableKey (if any).
void SetValueMetatable(lua_State* L, const char* metatableKey);
// A new table with the fields and the metatable kept in the registry under metatableKey.
int PushValueTable(lua_State* L, const char* metatableKey, std::initializer_list<NamedNumber> fields);
// Runs source (a chunk returning the class table and its instance metatable), makes the class the
// global `name` and keeps the metatable in the registry under metatableKey.
void DefineValueClass(lua_State* L, const char* name, std::string_view source, const char* metatableKey);

}  // namespace GF::detail

namespace gflua {

template <>
struct Convert<scenix::Vector3> {
  static int Push(lua_State* L, const scenix::Vector3& value);
  // A table with number fields x, y, z (a missing one counts as 0).
  static scenix::Vector3 Check(lua_State* L, int index);
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE; }
  static std::string Name(lua_State*) { return "Vector3"; }
};

template <>
struct Convert<scenix::Vector2> {
  static int Push(lua_State* L, const scenix::Vector2& value);
  // A table with number fields x, y (a missing one counts as 0; a Vector3's z is ignored).
  static scenix::Vector2 Check(lua_State* L, int index);
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE; }
  static std::string Name(lua_State*) { return "Vector2"; }
};

template <>
struct Convert<scenix::Vector4> {
  static int Push(lua_State* L, const scenix::Vector4& value);
  // A table with number fields x, y, z, w (a missing one counts as 0).
  static scenix::Vector4 Check(lua_State* L, int index);
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE; }
  static std::string Name(lua_State*) { return "Vector4"; }
};

template <>
struct Convert<scenix::Color> {
  static int Push(lua_State* L, const scenix::Color& value);
  // A table with number fields r, g, b (missing: 0) and a (missing: 1).
  static scenix::Color Check(lua_State* L, int index);
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE; }
  static std::string Name(lua_State*) { return "Color"; }
};

template <>
struct Convert<scenix::Quaternion> {
  static int Push(lua_State* L, const scenix::Quaternion& value);
  // A table with number fields x, y, z (missing: 0) and w (missing: 1).
  static scenix::Quaternion Check(lua_State* L, int index);
  static bool Is(lua_State* L, int index) { return lua_type(L, index) == LUA_TTABLE; }
  static std::string Name(lua_State*) { return "Quaternion"; }
};

}  // namespace gflua

GFLUA_CALLBACK_SHAPE(void(scenix::Vector3));
GFLUA_CALLBACK_SHAPE(scenix::Vector3());
GFLUA_CALLBACK_SHAPE(void(scenix::Vector2));
GFLUA_CALLBACK_SHAPE(scenix::Vector2());
