#include "gflua/util_module.h"

#include <string>

#include "gflua/protected_call.h"

namespace gflua::detail {
namespace {

// Step sequences made from functions (run as a coroutine) or from coroutines: each yield is one step.
// An error inside it is raised from MoveNext with the coroutine's own traceback.
constexpr char kSource[] = R"lua(
local util = {}

function util.StepSequence(func, ...)
  local co = func
  if type(func) ~= "thread" then
    local args = table.pack(...)
    co = coroutine.create(function() return func(table.unpack(args, 1, args.n)) end)
  end
  local sequence = {}
  function sequence:MoveNext()
    if coroutine.status(co) == "dead" then
      self.Current = nil
      return false
    end
    local ok, value = coroutine.resume(co)
    if not ok then error(debug.traceback(co, value), 0) end
    if coroutine.status(co) == "dead" then
      self.Current = nil
      return false
    end
    self.Current = value
    return true
  end
  function sequence:Reset()
    error("a step sequence made from a function cannot restart", 2)
  end
  return sequence
end

return util
)lua";

int OpenUtility(lua_State* L) {
  // Runs inside require: a load error is raised as a Lua error, which is what require expects.
  if (luaL_loadbufferx(L, kSource, sizeof(kSource) - 1, "=gflua.util", "t") != LUA_OK) return lua_error(L);
  lua_call(L, 0, 1);
  return 1;
}

}  // namespace

void PreloadUtilityModule(lua_State* L) {
  luaL_getsubtable(L, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  lua_pushcfunction(L, OpenUtility);
  lua_setfield(L, -2, std::string(kUtilityModule).c_str());
  lua_pop(L, 1);
}

}  // namespace gflua::detail

namespace gflua {

Ref StepSequenceOf(const Ref& routine) {
  lua_State* L = routine.State();
  int handler = detail::PushMessageHandler(L);
  detail::StackRestore restore(L, handler - 1);
  lua_getglobal(L, "require");
  lua_pushlstring(L, kUtilityModule.data(), kUtilityModule.size());
  detail::ProtectedCall(L, handler, 1, 1);
  lua_getfield(L, -1, "StepSequence");
  routine.Push(L);
  detail::ProtectedCall(L, handler, 1, 1);
  return Ref::At(L, -1);
}

}  // namespace gflua
