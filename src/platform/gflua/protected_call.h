#pragma once
// Calls into Lua from the host, always in protected mode: a Lua error becomes a C++ exception.

#include "gflua/lua_api.h"
#include "gflua/sampler_probe.h"

namespace gflua::detail {

// The message handler of protected calls: the error text with the Lua traceback.
int TracebackHandler(lua_State* L);

// Raises the error on top of the stack as LuaError, leaving the stack at height keep (the handler's
// index for a pushed handler).
[[noreturn]] void ThrowCallError(lua_State* L, int keep);

// Pushes the message handler and returns its stack index. Inline, with the call below: every frame's
// hooks come through here, and the handler costs nothing until an error.
inline int PushMessageHandler(lua_State* L) {
  lua_pushcfunction(L, TracebackHandler);
  return lua_gettop(L);
}

// Every environment keeps one message handler at the bottom of its main stack, below anything the host
// pushes, so that a call made while no Lua function runs (the frame hooks, everything the host's loop
// calls) needs to push none. Inside a C function index 1 is that function's first argument instead.
inline constexpr int kStandingHandler = 1;  // Env::kBaseStackHeight

// kStandingHandler when the handler is there (the host calls in with nothing running), else 0.
inline int StandingMessageHandler(lua_State* L) {
  return lua_tocfunction(L, kStandingHandler) == TracebackHandler ? kStandingHandler : 0;
}

// Calls the function pushed above handler with the nargs arguments on top of it. On success the
// results replace function and arguments; a Lua error throws LuaError and leaves the stack at handler.
inline void ProtectedCall(lua_State* L, int handler, int nargs, int nresults) {
  LuaEntry entry;
  if (lua_pcall(L, nargs, nresults, handler) != LUA_OK) [[unlikely]] ThrowCallError(L, handler);
}

// Replaces the key on top with t[key] (metamethods included) of the table at tableIndex.
void ProtectedGet(lua_State* L, int tableIndex);

// Does t[key] = value (metamethods included) for the table at tableIndex; pops key and value.
void ProtectedSet(lua_State* L, int tableIndex);

// Puts the stack back to a height on scope exit (by default the height at construction).
class StackRestore {
 public:
  explicit StackRestore(lua_State* L) : L_(L), top_(lua_gettop(L)) {}
  StackRestore(lua_State* L, int top) : L_(L), top_(top) {}
  ~StackRestore() { lua_settop(L_, top_); }
  StackRestore(const StackRestore&) = delete;
  StackRestore& operator=(const StackRestore&) = delete;

 private:
  lua_State* L_;
  int top_;
};

}  // namespace gflua::detail
