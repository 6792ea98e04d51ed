/*
 * Converts between engine values and Lua tables of number fields. DefineValueClass runs a class
 * chunk and files its metatable in the registry; PushValueTable looks it up by the same key, so a
 * table pushed before that definition stays plain. NumberField reads one field back.
 */
#include "script_host/values/vector_convert.h"

namespace GF::detail {

// Raw reads only: no metamethod can raise inside a conversion.
float NumberField(lua_State* L, int table, const char* name, const char* typeName) {
  lua_pushstring(L, name);
  // The key is on top of the stack now, so table must be an absolute index: -1 would name the key
  // itself.
  int type = lua_rawget(L, table);
  lua_Number value = lua_tonumber(L, -1);
  lua_pop(L, 1);
  if (type == LUA_TNIL) return 0.0f;
  // A numeric string such as "5" is refused here, although lua_tonumber converts it.
  if (type != LUA_TNUMBER)
    throw gflua::BadArgument(table, std::string(typeName) + " expected, field " + name + " is not a number");
  return static_cast<float>(value);
}

void SetValueMetatable(lua_State* L, const char* metatableKey) {
  if (lua_getfield(L, LUA_REGISTRYINDEX, metatableKey) == LUA_TTABLE) {
    lua_setmetatable(L, -2);
  } else {
    lua_pop(L, 1);
  }
}

int PushValueTable(lua_State* L, const char* metatableKey, std::initializer_list<NamedNumber> fields) {
  lua_createtable(L, 0, static_cast<int>(fields.size()));
  for (const NamedNumber& field : fields) {
    lua_pushnumber(L, field.value);
    lua_setfield(L, -2, field.name);
  }
  // Attached after the fields, so no __newindex can intercept them.
  SetValueMetatable(L, metatableKey);
  return 1;
}

void DefineValueClass(lua_State* L, const char* name, std::string_view source, const char* metatableKey) {
  const std::string chunk = std::string("=") + name;
  int top = lua_gettop(L);
  if (luaL_loadbufferx(L, source.data(), source.size(), chunk.c_str(), "t") != LUA_OK ||
      lua_pcall(L, 0, 2, 0) != LUA_OK) {
    std::string message = lua_tostring(L, -1);
    lua_settop(L, top);
    throw gflua::Error(std::string("cannot define ") + name + ": " + message);
  }
  lua_setfield(L, LUA_REGISTRYINDEX, metatableKey);
  lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
  lua_pushstring(L, name);
  // The metatable has been popped, so the stack is class, globals, name, and -3 is the class.
  lua_pushvalue(L, -3);
  lua_rawset(L, -3);
  lua_settop(L, top);
}

}  // namespace GF::detail
