// os.exit for an environment the host owns. Lua's own closes the state and leaves the host's
// environment object pointing at it, which then closes it a second time as the process ends.

#include <cstdlib>

#include "gflua/env_state.h"

namespace gflua::detail {
namespace {

int ExitProcess(lua_State* L) {
  int status = EXIT_SUCCESS;
  if (lua_isboolean(L, 1)) {
    status = lua_toboolean(L, 1) ? EXIT_SUCCESS : EXIT_FAILURE;
  } else {
    status = static_cast<int>(luaL_optinteger(L, 1, EXIT_SUCCESS));
  }
  if (lua_toboolean(L, 2)) CloseState(StateOf(L));
  std::exit(status);
}

}  // namespace

void CloseState(EnvState& state) {
  lua_State* L = state.L;
  state.L = nullptr;  // from here on every reference reads as disposed
  lua_close(L);
  state.pendingReleases.clear();
  state.typesByRtti.clear();
  state.types.clear();
  state.callables.clear();
}

void InstallExit(lua_State* L) {
  lua_getglobal(L, "os");
  lua_pushcfunction(L, ExitProcess);
  lua_setfield(L, -2, "exit");
  lua_pop(L, 1);
}

}  // namespace gflua::detail
