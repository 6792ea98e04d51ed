/* A native library in the debugger core's place: its entry point answers a table that says so. */
#include <lauxlib.h>
#include <lua.h>

int luaopen_emmy_core(lua_State* L) {
  lua_newtable(L);
  lua_pushliteral(L, "debugger core stand-in");
  lua_setfield(L, -2, "name");
  return 1;
}
