// The tables every environment keeps for its boxes: the object identity cache and the shared
// metatables.

#include "gflua/boxes.h"

namespace gflua::detail {
namespace {

// Compares most-derived addresses instead of the object pointers, which can differ when one object
// is seen as two classes.
class ObjectEquality final : public Callable {
 public:
  int Invoke(lua_State* L) const override {
    ObjectBox* a = BoxAt<ObjectBox>(L, 1);
    ObjectBox* b = BoxAt<ObjectBox>(L, 2);
    lua_pushboolean(L, a != nullptr && b != nullptr && a->identity == b->identity);
    return 1;
  }
  std::string Name() const override { return "__eq"; }
};

int CreateCallableBoxMetatable(lua_State* L, EnvState& state) {
  lua_newtable(L);
  SetMetamethod(L, "__gc", state.Keep(std::make_unique<BoxFinalizer<CallableBox>>()));
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

// lua_setfield pops the function and leaves the table on top, so calls can follow one another.
void SetMetamethod(lua_State* L, const char* name, const Callable& callable) {
  PushCallable(L, callable);
  lua_setfield(L, -2, name);
}

void InstallBoxMetatables(lua_State* L, EnvState& state) {
  lua_newtable(L);
  lua_newtable(L);
  // Weak values: the cache finds a userdata that is still alive but does not keep it from being
  // collected.
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  state.objectCache = luaL_ref(L, LUA_REGISTRYINDEX);
  state.arrayMetatable = CreateArrayMetatable(L, state);
  state.callableBoxMetatable = CreateCallableBoxMetatable(L, state);
  // These two are only created and kept here; unlike the array callables, they are not put into a
  // metatable at this point.
  state.objectFinalizer = &state.Keep(std::make_unique<BoxFinalizer<ObjectBox>>());
  state.objectEquality = &state.Keep(std::make_unique<ObjectEquality>());
}

}  // namespace gflua::detail
