/*
 * Runs table access under lua_pcall, so that an error from a metamethod reaches the host as
 * LuaError with a traceback. The get and set functions push a handler, a small C helper and its
 * operands, then trim the stack to their result.
 */
#include "gflua/protected_call.h"

#include <string>

#include "gflua/error.h"

namespace gflua::detail {

// Plain C API only: it runs while Lua handles an error.
int TracebackHandler(lua_State* L) {
  const char* message = lua_tostring(L, 1);
  if (message == nullptr) {
    if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
      message = lua_tostring(L, -1);
    } else {
      message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
    }
  }
  // Level 1 leaves this handler itself out of the traceback.
  luaL_traceback(L, L, message, 1);
  return 1;
}

void ThrowCallError(lua_State* L, int keep) {
  const char* text = lua_tostring(L, -1);
  // Copies the text before the stack is cut, since Lua may free a string that is no longer on it.
  std::string message = text != nullptr ? text : "(error object is not a string)";
  lua_settop(L, keep);
  throw LuaError(message);
}

namespace {

int GetHelper(lua_State* L) {
  lua_gettable(L, 1);
  return 1;
}

int SetHelper(lua_State* L) {
  lua_settable(L, 1);
  return 0;
}

}  // namespace

void ProtectedGet(lua_State* L, int tableIndex) {
  // A relative index would point elsewhere after the pushes below, so it is made absolute first.
  tableIndex = lua_absindex(L, tableIndex);
  int key = lua_gettop(L);
  int handler = PushMessageHandler(L);
  lua_pushcfunction(L, GetHelper);
  lua_pushvalue(L, tableIndex);
  lua_pushvalue(L, key);
  ProtectedCall(L, handler, 2, 1);
  // The result overwrites the key's slot, then the handler and the spare result are dropped.
  lua_copy(L, -1, key);
  lua_settop(L, key);
}

void ProtectedSet(lua_State* L, int tableIndex) {
  tableIndex = lua_absindex(L, tableIndex);
  // With key at 4 and value at 5, the handler lands at 6 and the final height is 3.
  int key = lua_gettop(L) - 1;
  int handler = PushMessageHandler(L);
  lua_pushcfunction(L, SetHelper);
  lua_pushvalue(L, tableIndex);
  lua_pushvalue(L, key);
  lua_pushvalue(L, key + 1);
  ProtectedCall(L, handler, 3, 0);
  lua_settop(L, key - 1);
}

}  // namespace gflua::detail
