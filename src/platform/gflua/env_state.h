#pragma once
// The state one environment shares with its references, callbacks and bindings. It outlives the
// lua_State: a reference that outlives its environment finds it disposed here.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "gflua/callable.h"
#include "gflua/lua_api.h"

namespace gflua::detail {

class OverloadSet;
class Overload;

// A field or property as tools see it: its getter carries the doc line.
struct PropertyRecord {
  const Overload* getter = nullptr;
  bool writable = false;
};

// A bound class of one environment. Its Lua tables live in the registry.
struct TypeInfo {
  std::string name;  // full Lua name, "GF.Resource.ResourceManager"
  const void* key = nullptr;
  TypeInfo* parent = nullptr;
  void* (*toParent)(void*) = nullptr;
  bool (*isDestroyed)(const void*) = nullptr;
  bool hasGetters = false;
  // registry references
  int metatable = LUA_NOREF;
  int methods = LUA_NOREF;
  int getters = LUA_NOREF;
  int setters = LUA_NOREF;
  int classTable = LUA_NOREF;
  int staticGetters = LUA_NOREF;
  int staticSetters = LUA_NOREF;
  const Callable* indexHandler = nullptr;
  // overload sets by Lua name, so a second signature joins the first
  std::map<std::string, OverloadSet*, std::less<>> methodSets;
  std::map<std::string, OverloadSet*, std::less<>> staticSets;
  OverloadSet* constructors = nullptr;
  std::map<std::string, PropertyRecord, std::less<>> properties;
  std::map<std::string, PropertyRecord, std::less<>> staticProperties;
};

// An enumeration as registered, for tools.
struct EnumRecord {
  std::string name;
  std::vector<std::pair<std::string, lua_Integer>> values;
};

struct EnvState : std::enable_shared_from_this<EnvState> {
  lua_State* L = nullptr;  // null once disposed
  const char* chunkMode = "t";
  // Reading a member that a bound class, namespace or enumeration lacks raises instead of giving nil.
  bool strictMembers = false;
  std::function<void(std::string_view)> reportError;

  std::vector<int> pendingReleases;
  std::map<std::uint64_t, std::string> liveCallbacks;
  std::uint64_t nextCallbackId = 1;

  std::vector<std::unique_ptr<Callable>> callables;
  std::unordered_map<const void*, std::unique_ptr<TypeInfo>> types;
  std::unordered_map<std::type_index, TypeInfo*> typesByRtti;
  std::vector<EnumRecord> enums;

  // registry references of the shared tables
  int objectCache = LUA_NOREF;  // identity -> userdata, weak values
  int arrayMetatable = LUA_NOREF;
  int callableBoxMetatable = LUA_NOREF;
  const Callable* objectFinalizer = nullptr;
  const Callable* objectEquality = nullptr;

  bool Disposed() const { return L == nullptr; }

  template <class C>
  C& Keep(std::unique_ptr<C> callable) {
    C& kept = *callable;
    callables.push_back(std::move(callable));
    return kept;
  }
  TypeInfo* FindType(const void* key) const {
    auto it = types.find(key);
    return it == types.end() ? nullptr : it->second.get();
  }
};

// The state of the environment L belongs to (kept in the state's extra space, shared by its threads).
inline EnvState& StateOf(lua_State* L) { return **static_cast<EnvState**>(lua_getextraspace(L)); }

// Makes misses in bound names raise or read nil again, for the tables bound so far (class_registry.cpp).
void SetStrictMembers(lua_State* L, EnvState& state, bool strict);

// Sets up the tables the layer keeps in a new lua_State (boxes.cpp).
void InstallBoxMetatables(lua_State* L, EnvState& state);

// Closes the lua_State once and empties what belonged to it (os_exit.cpp).
void CloseState(EnvState& state);
// Replaces os.exit with one that closes the state through CloseState (os_exit.cpp).
void InstallExit(lua_State* L);

}  // namespace gflua::detail
