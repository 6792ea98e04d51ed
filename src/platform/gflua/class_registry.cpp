// Registration of bound classes and enumerations: their tables under nested global names, their
// metatables and the overload sets behind each name.

#include <fmt/format.h>

#include <set>
#include <string>

#include "gflua/boxes.h"
#include "gflua/class_builder.h"
#include "gflua/class_dispatch.h"
#include "gflua/enum.h"
#include "gflua/protected_call.h"

namespace gflua::detail {
namespace {

// The integer reference is what TypeInfo keeps; the registry entry behind it stops Lua from
// collecting the table.
int NewRegistryTable(lua_State* L) {
  lua_newtable(L);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

// Marks the metatables of namespace and enumeration tables, which a class bound at that name replaces.
constexpr char kNamespaceMark[] = "__gflua_namespace";

// Gives the table on top of the stack the metatable that makes misses of name raise.
void SetNamespaceMetatable(lua_State* L, EnvState& state, std::string_view name) {
  lua_newtable(L);
  SetMetamethod(L, "__index", state.Keep(MakeNamespaceIndex(std::string(name))));
  lua_pushboolean(L, 1);
  lua_setfield(L, -2, kNamespaceMark);
  lua_setmetatable(L, -2);
}

// Whether the table at index has a metatable, and whether that is a namespace's.
enum class TableMeta { None, Namespace, Other };
// The mark is read raw from the metatable itself. Without a metatable lua_getmetatable pushes
// nothing, so the early return leaves the stack as balanced as the pop of two does.
TableMeta MetaOf(lua_State* L, int index) {
  if (!lua_getmetatable(L, index)) return TableMeta::None;
  lua_pushstring(L, kNamespaceMark);
  const bool mark = lua_rawget(L, -2) != LUA_TNIL;
  lua_pop(L, 2);
  return mark ? TableMeta::Namespace : TableMeta::Other;
}

// Pushes the table at a dotted global path such as "GF.Resource", creating missing ones.
void PushPath(lua_State* L, std::string_view path) {
  // One table stays on the stack and each round swaps it for its child. For "GF.Resource" the
  // parts are 0 to 2 and 3 to 11; start then becomes 12, past the size of 11, and the loop ends.
  lua_pushglobaltable(L);
  std::size_t start = 0;
  // With <= rather than <, an empty path and a trailing dot ("GF.") still enter the loop and fail
  // the empty-part check.
  while (start <= path.size()) {
    std::size_t end = std::min(path.find('.', start), path.size());
    std::string_view part = path.substr(start, end - start);
    if (part.empty()) throw Error(fmt::format("invalid Lua name '{}'", path));
    lua_pushlstring(L, part.data(), part.size());
    // A raw read, because a namespace's __index would raise in strict environments just when the
    // part is missing and has to be created.
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      lua_newtable(L);
      // The prefix up to end is the full name, so a miss below "GF.Resource" reports that and not
      // just "Resource".
      if (StateOf(L).strictMembers) SetNamespaceMetatable(L, StateOf(L), path.substr(0, end));
      lua_pushlstring(L, part.data(), part.size());
      lua_pushvalue(L, -2);
      // The stack is parent, new table, key, new table, so -4 is the parent; the first copy of the
      // new table remains for the next round.
      lua_rawset(L, -4);
    } else if (!lua_istable(L, -1)) {
      throw Error(fmt::format("'{}' of '{}' is already a {}", part, path, luaL_typename(L, -1)));
    }
    lua_remove(L, -2);
    start = end + 1;
  }
}

// Parents count too: a class without properties of its own still needs the handler to run an
// inherited getter.
bool ChainHasGetters(const TypeInfo& type) {
  for (const TypeInfo* t = &type; t != nullptr; t = t->parent) {
    if (t->hasGetters) return true;
  }
  return false;
}

// A class counts as its own ancestor, so RefreshIndexModesFrom also reaches the changed class
// itself.
bool ChainIncludes(const TypeInfo& type, const TypeInfo& ancestor) {
  for (const TypeInfo* t = &type; t != nullptr; t = t->parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

// Instances look methods up straight in the methods table (chained to the parents') while no class
// of the chain has properties; otherwise through the index handler.
void RefreshIndexMode(lua_State* L, const EnvState& state, const TypeInfo& type) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, type.metatable);
  // Strict environments need the handler even without properties, since a miss in the chained
  // methods tables would quietly give nil.
  if (state.strictMembers || ChainHasGetters(type)) {
    PushCallable(L, *type.indexHandler);
  } else {
    lua_rawgeti(L, LUA_REGISTRYINDEX, type.methods);
  }
  lua_setfield(L, -2, "__index");
  lua_pop(L, 1);
}

// A change to one class reaches only it and the classes below it (refreshing every class at each
// change made registration quadratic).
void RefreshIndexModesFrom(lua_State* L, const EnvState& state, const TypeInfo& changed) {
  for (const auto& [key, type] : state.types) {
    if (ChainIncludes(*type, changed)) RefreshIndexMode(L, state, *type);
  }
}

int CreateInstanceMetatable(lua_State* L, EnvState& state, TypeInfo& type) {
  lua_newtable(L);
  lua_pushlstring(L, type.name.data(), type.name.size());
  lua_setfield(L, -2, "__name");
  // Only strictness decides here, because the base and the properties are added after
  // registration; SetBase and AddProperty refresh __index when they change the answer.
  if (state.strictMembers) {
    PushCallable(L, *type.indexHandler);
  } else {
    lua_rawgeti(L, LUA_REGISTRYINDEX, type.methods);
  }
  lua_setfield(L, -2, "__index");
  SetMetamethod(L, "__newindex", state.Keep(MakeInstanceNewIndex(type)));
  // Lua marks an object for finalization only if __gc is already in the metatable when the object
  // receives it, so this must be set before any instance exists.
  SetMetamethod(L, "__gc", *state.objectFinalizer);
  SetMetamethod(L, "__eq", *state.objectEquality);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

// An existing table at the name is taken over with its entries: binding "GF.Resource" after
// "GF.Resource.Texture" keeps Texture reachable and replaces the namespace metatable. Any
// metatable without the mark is refused.
int CreateClassTable(lua_State* L, EnvState& state, TypeInfo& type) {
  PushPath(L, type.name);
  if (MetaOf(L, -1) == TableMeta::Other) throw Error(fmt::format("'{}' is bound twice", type.name));
  lua_newtable(L);
  SetMetamethod(L, "__index", state.Keep(MakeStaticIndex(type)));
  SetMetamethod(L, "__newindex", state.Keep(MakeStaticNewIndex(type)));
  SetMetamethod(L, "__call", state.Keep(MakeConstructorCall(type)));
  lua_setmetatable(L, -2);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

// Takes the value from the top of the stack and consumes it. The raw write matters for class
// tables, whose __newindex would otherwise look for a static setter.
void SetRegistryField(lua_State* L, int tableRef, std::string_view name) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, tableRef);
  lua_pushlstring(L, name.data(), name.size());
  lua_rotate(L, -3, -1);  // table, name, value
  lua_rawset(L, -3);
  lua_pop(L, 1);
}

// Adds overload to the set under name in sets (created on first use) and stores what Lua calls for
// the name in the registry table ref.
void AddOverload(lua_State* L, std::map<std::string, OverloadSet*, std::less<>>& sets, int tableRef,
                 const TypeInfo& type, std::string_view name, bool method, std::unique_ptr<Overload> overload) {
  auto it = sets.find(name);
  if (it == sets.end()) {
    auto& created = StateOf(L).Keep(std::make_unique<OverloadSet>(fmt::format("{}.{}", type.name, name), method));
    it = sets.emplace(std::string(name), &created).first;
  }
  it->second->Add(std::move(overload));
  // The entry is fetched and stored again after each added overload, so the table holds what the
  // set returns for its current contents.
  PushCallable(L, it->second->Entry());
  SetRegistryField(L, tableRef, name);
}

// Stores the accessor (or removes it when null) under name in the registry table ref.
void SetAccessor(lua_State* L, EnvState& state, int tableRef, const TypeInfo& type, std::string_view name,
                 std::unique_ptr<Overload> accessor, bool method) {
  // Writing nil erases an accessor left from an earlier definition. A property redefined without a
  // setter thus becomes read-only, as InstanceNewIndex then finds just the getter.
  if (accessor == nullptr) {
    lua_pushnil(L);
  } else {
    // Each call makes a new set, so defining a property again replaces its accessor instead of
    // adding an overload.
    auto& set = state.Keep(std::make_unique<OverloadSet>(fmt::format("{}.{}", type.name, name), method));
    set.Add(std::move(accessor));
    // Accessor() in class_dispatch.cpp casts this pointer back to OverloadSet*. Lua does not own
    // light userdata, so the set has to outlive the table entry.
    lua_pushlightuserdata(L, &set);
  }
  SetRegistryField(L, tableRef, name);
}

}  // namespace

TypeInfo& RegisterClass(lua_State* L, std::string_view name, const void* key, const std::type_info& type,
                        bool (*isDestroyed)(const void*)) {
  StackRestore restore(L);
  EnvState& state = StateOf(L);
  // Binding the same key again under the same name returns the first TypeInfo unchanged, and the
  // new isDestroyed is ignored; another name for that key raises.
  if (TypeInfo* existing = state.FindType(key)) {
    if (existing->name != name) throw Error(fmt::format("class '{}' is already bound as '{}'", name, existing->name));
    return *existing;
  }
  auto info = std::make_unique<TypeInfo>();
  TypeInfo& created = *info;
  created.name = std::string(name);
  created.key = key;
  created.isDestroyed = isDestroyed;
  created.methods = NewRegistryTable(L);
  created.getters = NewRegistryTable(L);
  created.setters = NewRegistryTable(L);
  created.staticGetters = NewRegistryTable(L);
  created.staticSetters = NewRegistryTable(L);
  // The index handler and the methods table must exist before CreateInstanceMetatable, which
  // installs one of them as __index. The handlers hold a reference to created, which stays at its
  // heap address when info moves into state.types.
  created.indexHandler = &state.Keep(MakeInstanceIndex(created));
  created.classTable = CreateClassTable(L, state, created);
  created.metatable = CreateInstanceMetatable(L, state, created);
  state.types.emplace(key, std::move(info));
  state.typesByRtti.emplace(std::type_index(type), &created);
  return created;
}

// No refresh is needed: __index refers to the methods table or to a handler that reads it, so a
// new method shows at once, in derived classes too.
void AddMethod(lua_State* L, TypeInfo& type, std::string_view name, std::unique_ptr<Overload> overload) {
  StackRestore restore(L);
  AddOverload(L, type.methodSets, type.methods, type, name, true, std::move(overload));
}

// Statics go straight into the class table, where Lua finds them without a metamethod; derived
// classes reach them through the parent walk in StaticIndex.
void AddStatic(lua_State* L, TypeInfo& type, std::string_view name, std::unique_ptr<Overload> overload) {
  StackRestore restore(L);
  AddOverload(L, type.staticSets, type.classTable, type, name, false, std::move(overload));
}

void AddConstructor(lua_State* L, TypeInfo& type, std::unique_ptr<Overload> overload) {
  // A null set is how ConstructorCall recognises a class that cannot be constructed, so it is
  // created only with the first constructor.
  if (type.constructors == nullptr) {
    type.constructors = &StateOf(L).Keep(std::make_unique<OverloadSet>(type.name, false));
  }
  type.constructors->Add(std::move(overload));
}

void AddProperty(lua_State* L, TypeInfo& type, std::string_view name, std::unique_ptr<Overload> getter,
                 std::unique_ptr<Overload> setter) {
  StackRestore restore(L);
  EnvState& state = StateOf(L);
  // Both facts are read before the moves below empty the pointers.
  type.properties[std::string(name)] = {getter.get(), setter != nullptr};
  SetAccessor(L, state, type.getters, type, name, std::move(getter), true);
  SetAccessor(L, state, type.setters, type, name, std::move(setter), true);
  // Only the first property can change the index mode. Setters need no refresh, since __newindex
  // is a handler from the start.
  if (!type.hasGetters) {
    type.hasGetters = true;
    RefreshIndexModesFrom(L, state, type);
  }
}

// Unlike AddProperty this refreshes nothing, because a class table has its index handlers from
// creation on.
void AddStaticProperty(lua_State* L, TypeInfo& type, std::string_view name, std::unique_ptr<Overload> getter,
                       std::unique_ptr<Overload> setter) {
  StackRestore restore(L);
  EnvState& state = StateOf(L);
  type.staticProperties[std::string(name)] = {getter.get(), setter != nullptr};
  SetAccessor(L, state, type.staticGetters, type, name, std::move(getter), false);
  SetAccessor(L, state, type.staticSetters, type, name, std::move(setter), false);
}

void SetBase(lua_State* L, TypeInfo& type, const void* parentKey, void* (*toParent)(void*)) {
  StackRestore restore(L);
  EnvState& state = StateOf(L);
  TypeInfo* parent = state.FindType(parentKey);
  if (parent == nullptr) throw Error(fmt::format("the base class of '{}' must be bound first", type.name));
  // Repeating the same base does nothing and keeps the first toParent; a different base raises, as
  // a class has one parent.
  if (type.parent == parent) return;
  if (type.parent != nullptr) throw Error(fmt::format("'{}' already has the base '{}'", type.name, type.parent->name));
  type.parent = parent;
  type.toParent = toParent;
  // The methods table gets a metatable whose __index is the parent's methods table. This links
  // tables and copies nothing, so methods added to the parent later are found as well.
  lua_rawgeti(L, LUA_REGISTRYINDEX, type.methods);
  lua_newtable(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, parent->methods);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_pop(L, 1);
  // The parent may bring getters into the chain, which changes the index mode of this class and of
  // those already derived from it.
  RefreshIndexModesFrom(L, state, type);
}

void SetBaseByType(lua_State* L, TypeInfo& type, std::type_index parent, void* (*toParent)(void*)) {
  const EnvState& state = StateOf(L);
  auto it = state.typesByRtti.find(parent);
  if (it == state.typesByRtti.end()) {
    throw Error(fmt::format("the base class of '{}' ({}) must be bound first", type.name, parent.name()));
  }
  SetBase(L, type, it->second->key, toParent);
}

void SetStrictMembers(lua_State* L, EnvState& state, bool strict) {
  StackRestore restore(L);
  // Set first, because PushPath and RefreshIndexMode below read the flag.
  state.strictMembers = strict;
  // Namespaces are the dotted prefixes of bound names; enumerations are namespaces of their values.
  std::set<std::string, std::less<>> names;
  auto addPrefixes = [&names](const std::string& name) {
    // "GF.Resource.Texture" has dots at 2 and 11 and so adds "GF" and "GF.Resource", but not the
    // full name.
    for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
      names.insert(name.substr(0, dot));
    }
  };
  for (const auto& [key, type] : state.types) addPrefixes(type->name);
  for (const EnumRecord& record : state.enums) {
    addPrefixes(record.name);
    names.insert(record.name);
  }
  for (const std::string& name : names) {
    PushPath(L, name);
    const TableMeta meta = MetaOf(L, -1);
    // Only tables without a metatable are marked, so a class bound at a prefix keeps its own;
    // StaticIndex checks the flag on each miss.
    if (strict && meta == TableMeta::None) SetNamespaceMetatable(L, state, name);
    if (!strict && meta == TableMeta::Namespace) {
      lua_pushnil(L);
      lua_setmetatable(L, -2);
    }
    lua_pop(L, 1);
  }
  for (const auto& [key, type] : state.types) RefreshIndexMode(L, state, *type);
}

void RegisterEnum(lua_State* L, std::string_view name, std::initializer_list<EnumValue> values) {
  StackRestore restore(L);
  PushPath(L, name);
  // The record is added after PushPath, so an invalid name raises before anything is recorded.
  EnumRecord& record = StateOf(L).enums.emplace_back();
  record.name = std::string(name);
  for (const EnumValue& value : values) {
    record.values.emplace_back(std::string(value.name), value.value);
    lua_pushlstring(L, value.name.data(), value.name.size());
    lua_pushinteger(L, value.value);
    lua_rawset(L, -3);
  }
  lua_pop(L, 1);
}

}  // namespace gflua::detail

namespace gflua {

// Compares the table by identity with each bound class table, in a linear search; anything else
// gives an empty string.
std::string BoundClassName(lua_State* L, int index) {
  if (lua_type(L, index) != LUA_TTABLE) return "";
  // A relative index would shift with the push below: -1 would then mean the pushed class table,
  // which equals itself, and the first class would match.
  index = lua_absindex(L, index);
  for (const auto& [key, type] : detail::StateOf(L).types) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, type->classTable);
    const bool same = lua_rawequal(L, -1, index);
    lua_pop(L, 1);
    if (same) return type->name;
  }
  return "";
}

std::string ClassNameArg(lua_State* L, int index, std::string_view what) {
  // A string is returned as it is, without checking that a class of that name is bound.
  if (lua_type(L, index) == LUA_TSTRING) return Convert<std::string>::Check(L, index);
  std::string name = BoundClassName(L, index);
  if (name.empty()) throw Error(fmt::format("{} (bound class or its name) expected, got {}", what, TypeNameAt(L, index)));
  return name;
}

}  // namespace gflua
