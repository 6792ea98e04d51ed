/*
 * Drives a Lua table as a sequence by looking up its functions by name on each call, so replacing
 * one takes effect at the next step.
 */
#include "gflua/sequence.h"

#include <string>

namespace gflua {

// Callers hold a StackRestore because this leaves values on the stack, also when it throws.
void TableSequence::CallOwn(lua_State* L, const char* name) const {
  int handler = detail::PushMessageHandler(L);
  table_.Push(L);
  lua_pushstring(L, name);
  detail::ProtectedGet(L, -2);
  if (lua_type(L, -1) != LUA_TFUNCTION) throw LuaError(std::string("no such function ") + name);
  lua_insert(L, -2);  // function, table
  detail::ProtectedCall(L, handler, 1, 1);
}

bool TableSequence::MoveNext() const {
  lua_State* L = table_.State();
  detail::StackRestore restore(L);
  CallOwn(L, "MoveNext");
  return lua_toboolean(L, -1) != 0;
}

Value TableSequence::Current() const { return table_.Get<Value>("Current"); }

void TableSequence::Reset() const {
  lua_State* L = table_.State();
  detail::StackRestore restore(L);
  CallOwn(L, "Reset");
}

}  // namespace gflua
