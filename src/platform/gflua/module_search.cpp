// What `require` may reach: package.preload and the host's loaders, nothing else. Lua's own searchers
// would look in the working directory and the system's Lua folders for scripts and native libraries,
// past the host's roots and bundles; package.path and package.cpath lead nowhere, and package.loadlib
// is kept out of the scripts' reach for the host's own native modules.

#include <string>

#include "gflua/env_state.h"
#include "gflua/protected_call.h"

namespace gflua::detail {
namespace {

constexpr char kLoadlib[] = "gflua.loadlib";

// The loader of a native module the host allows: upvalues are the library path and the entry point.
int OpenNativeModule(lua_State* L) {
  lua_getfield(L, LUA_REGISTRYINDEX, kLoadlib);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_pushvalue(L, lua_upvalueindex(2));
  lua_call(L, 2, 2);
  if (lua_isnil(L, -2)) {
    return luaL_error(L, "cannot load the native module from %s: %s", lua_tostring(L, lua_upvalueindex(1)),
                      lua_tostring(L, -1));
  }
  lua_pop(L, 1);
  lua_pushvalue(L, 1);
  lua_call(L, 1, 1);
  return 1;
}

}  // namespace

void RestrictModuleSearch(lua_State* L) {
  StackRestore restore(L);
  lua_getglobal(L, "package");
  lua_getfield(L, -1, "loadlib");
  lua_setfield(L, LUA_REGISTRYINDEX, kLoadlib);
  lua_pushnil(L);
  lua_setfield(L, -2, "loadlib");
  for (const char* field : {"path", "cpath"}) {
    lua_pushliteral(L, "");
    lua_setfield(L, -2, field);
  }
  // searchers[1] is package.preload's; the Lua-file, C-library and C-root searchers go.
  lua_getfield(L, -1, "searchers");
  for (auto i = static_cast<lua_Integer>(lua_rawlen(L, -1)); i >= 2; --i) {
    lua_pushnil(L);
    lua_rawseti(L, -2, i);
  }
}

void PreloadNativeModule(lua_State* L, const std::string& module, const std::string& libraryPath) {
  StackRestore restore(L);
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  lua_pushstring(L, libraryPath.c_str());
  lua_pushstring(L, ("luaopen_" + module).c_str());
  lua_pushcclosure(L, OpenNativeModule, 2);
  lua_setfield(L, -2, module.c_str());
}

}  // namespace gflua::detail
