#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "gflua/boxes.h"
#include "gflua/callable.h"
#include "gflua/error.h"
#include "gflua/sampler_probe.h"

namespace gflua::detail {
namespace {

// Checks in debug and sanitizer builds that a callable left exactly the results it promised.
class StackGuard {
 public:
#ifdef GFLUA_CHECK_STACK
  StackGuard(lua_State* L, const Callable& callable) : L_(L), callable_(callable), base_(lua_gettop(L)) {}
  ~StackGuard() {
    if (lua_gettop(L_) != expected_) {
      std::fprintf(stderr, "gflua: '%s' left %d stack slots where %d were promised\n", callable_.Name().c_str(),
                   lua_gettop(L_) - base_, expected_ - base_);
      std::abort();
    }
  }
  void Promise(int results) { expected_ = base_ + results; }
  void PromiseError() { expected_ = 1; }

 private:
  lua_State* L_;
  const Callable& callable_;
  int base_;
  int expected_ = -1;
#else
  StackGuard(lua_State*, const Callable&) {}
  void Promise(int) {}
  void PromiseError() {}
#endif
};

// The frame's arguments go; there is always room for the message and the location.
void PushMessage(lua_State* L, const char* message) {
  lua_settop(L, 0);
  lua_pushstring(L, message);
}

// Returns the result count, or -1 with the error message pushed. Every C++ object of the call lives
// and dies in here.
[[gnu::noinline]] int GuardedCall(lua_State* L, const Callable& callable) noexcept {
  StackGuard guard(L, callable);
  try {
    int results = callable.Invoke(L);
    guard.Promise(results);
    return results;
  } catch (const BadArgument& e) {
    PushMessage(L, fmt::format("bad argument #{} to '{}' ({})", e.Position(), callable.Name(), e.what()).c_str());
  } catch (const std::exception& e) {
    PushMessage(L, e.what());
  } catch (...) {
    PushMessage(L, "unknown C++ exception");
  }
  guard.PromiseError();
  return -1;
}

// The one lua_CFunction of the layer. Nothing with a destructor lives in this frame.
int Trampoline(lua_State* L) {
  const auto* callable = static_cast<const Callable*>(lua_touserdata(L, lua_upvalueindex(1)));
  int results = GuardedCall(L, *callable);
  // Time the sampler counted while the binding ran is charged to it.
  if (samplerProbe.sampling && samplerProbe.Pending()) [[unlikely]] TakeSample(L);
  if (results >= 0) return results;
  luaL_where(L, 1);
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}

}  // namespace

const Callable* CallableOf(lua_State* L, int index) {
  if (lua_tocfunction(L, index) != Trampoline || lua_getupvalue(L, index, 1) == nullptr) return nullptr;
  const auto* callable = static_cast<const Callable*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return callable;
}

void PushCallable(lua_State* L, const Callable& callable) {
  lua_pushlightuserdata(L, const_cast<Callable*>(&callable));
  lua_pushcclosure(L, Trampoline, 1);
}

void PushOwnedCallable(lua_State* L, std::unique_ptr<Callable> callable) {
  Callable* raw = callable.get();
  void* memory = lua_newuserdatauv(L, sizeof(CallableBox), 0);
  new (memory) CallableBox{CallableBox::kMagic, std::move(callable)};
  lua_rawgeti(L, LUA_REGISTRYINDEX, StateOf(L).callableBoxMetatable);
  lua_setmetatable(L, -2);
  lua_pushlightuserdata(L, raw);
  lua_insert(L, -2);
  lua_pushcclosure(L, Trampoline, 2);  // the box rides along as the second upvalue
}

}  // namespace gflua::detail
