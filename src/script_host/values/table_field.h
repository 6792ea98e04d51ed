#pragma once
// Fields of record tables (rays, hits) read and written through the one conversion runtime.

#include <string>

#include "gflua/gflua.h"

namespace GF::detail {

// Sets t[name] = value on the table at the top of the stack.
template <class V>
void SetTableField(lua_State* L, const char* name, const V& value) {
  gflua::Convert<V>::Push(L, value);
  lua_setfield(L, -2, name);
}

// t[name] of the table at `table` (an absolute index); nil gives V{} unless the field is required.
template <class V>
V TableField(lua_State* L, int table, const char* name, bool required = false) {
  lua_pushstring(L, name);
  const bool missing = lua_rawget(L, table) == LUA_TNIL;
  V value{};
  try {
    if (missing && required) {
      throw gflua::BadArgument(table, std::string("field ") + name + " is missing");
    }
    if (!missing) value = gflua::Convert<V>::Check(L, -1);
  } catch (...) {
    lua_pop(L, 1);
    throw;
  }
  lua_pop(L, 1);
  return value;
}

// Whether the value at index is a table whose field name holds a table (raw read): how record values
// (rays, bounds) tell themselves apart from vectors in overloads.
inline bool HasTableField(lua_State* L, int index, const char* name) {
  if (lua_type(L, index) != LUA_TTABLE) return false;
  index = lua_absindex(L, index);
  lua_pushstring(L, name);
  const bool has = lua_rawget(L, index) == LUA_TTABLE;
  lua_pop(L, 1);
  return has;
}

}  // namespace GF::detail
