#pragma once
// Calls into Lua from the host, always in protected mode: a Lua error becomes a C++ exception.

#include "gflua/lua_api.h"

namespace gflua::detail {

// Pushes the message handler of protected calls (the error text with the Lua traceback) and returns
// its stack index.
int PushMessageHandler(lua_State* L);

// Calls the function pushed above handler with the nargs arguments on top of it. On success the
// results replace function and arguments; a Lua error throws LuaError and leaves the stack at handler.
void ProtectedCall(lua_State* L, int handler, int nargs, int nresults);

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
