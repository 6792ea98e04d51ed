#include "gflua/class_dispatch.h"

#include <fmt/format.h>

#include "gflua/overload.h"

namespace gflua::detail {
namespace {

// The accessor stored under the key at keyIndex in the registry table ref, or nullptr.
OverloadSet* Accessor(lua_State* L, int tableRef, int keyIndex) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, tableRef);
  lua_pushvalue(L, keyIndex);
  lua_rawget(L, -2);
  auto* accessor = static_cast<OverloadSet*>(lua_touserdata(L, -1));
  lua_pop(L, 2);
  return accessor;
}

// Pushes table[key] of the registry table ref; true when it is not nil (else nothing stays pushed).
bool PushRawField(lua_State* L, int tableRef, int keyIndex) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, tableRef);
  lua_pushvalue(L, keyIndex);
  lua_rawget(L, -2);
  lua_remove(L, -2);
  if (!lua_isnil(L, -1)) return true;
  lua_pop(L, 1);
  return false;
}

std::string KeyText(lua_State* L, int index) {
  if (lua_type(L, index) == LUA_TSTRING) return lua_tostring(L, index);
  return "(" + TypeNameAt(L, index) + ")";
}

// What a read of an absent member gives: nil, or in strict environments an error naming both.
int Missing(lua_State* L, const std::string& owner) {
  if (StateOf(L).strictMembers) throw Error(fmt::format("'{}' has no member '{}'", owner, KeyText(L, 2)));
  lua_pushnil(L);
  return 1;
}

// Runs a setter whose value was placed at base; a value of the wrong type names the member.
void RunSetter(lua_State* L, const OverloadSet& setter, int base) {
  try {
    setter.Call(L, base);
  } catch (const BadArgument& e) {
    throw ArgumentError(fmt::format("cannot set '{}' ({})", setter.Name(), e.what()));
  }
}

// A metamethod of one bound class.
class ClassHandler : public Callable {
 public:
  explicit ClassHandler(const TypeInfo& type) : type_(type) {}
  std::string Name() const override { return type_.name; }

 protected:
  const TypeInfo& type_;
};

class InstanceIndex final : public ClassHandler {
 public:
  using ClassHandler::ClassHandler;
  int Invoke(lua_State* L) const override {  // self, key
    for (const TypeInfo* type = &type_; type != nullptr; type = type->parent) {
      if (PushRawField(L, type->methods, 2)) return 1;
      if (!type->hasGetters) continue;
      if (OverloadSet* getter = Accessor(L, type->getters, 2)) return getter->Call(L, 1);
    }
    return Missing(L, type_.name);
  }
};

class InstanceNewIndex final : public ClassHandler {
 public:
  using ClassHandler::ClassHandler;
  int Invoke(lua_State* L) const override {  // self, key, value
    for (const TypeInfo* type = &type_; type != nullptr; type = type->parent) {
      if (OverloadSet* setter = Accessor(L, type->setters, 2)) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 3);
        RunSetter(L, *setter, 4);
        lua_settop(L, 3);
        return 0;
      }
      if (Accessor(L, type->getters, 2) != nullptr) {
        throw Error(fmt::format("'{}.{}' is read-only", type->name, KeyText(L, 2)));
      }
    }
    throw Error(fmt::format("'{}' has no field '{}'", type_.name, KeyText(L, 2)));
  }
};

class StaticIndex final : public ClassHandler {
 public:
  using ClassHandler::ClassHandler;
  int Invoke(lua_State* L) const override {  // class table, key
    for (const TypeInfo* type = &type_; type != nullptr; type = type->parent) {
      if (type != &type_ && PushRawField(L, type->classTable, 2)) return 1;
      if (OverloadSet* getter = Accessor(L, type->staticGetters, 2)) return getter->Call(L, 3);
      if (PushRawField(L, type->methods, 2)) return 1;  // Class.Method(object, ...)
    }
    return Missing(L, type_.name);
  }
};

class StaticNewIndex final : public ClassHandler {
 public:
  using ClassHandler::ClassHandler;
  int Invoke(lua_State* L) const override {  // class table, key, value
    for (const TypeInfo* type = &type_; type != nullptr; type = type->parent) {
      if (OverloadSet* setter = Accessor(L, type->staticSetters, 2)) {
        RunSetter(L, *setter, 3);
        lua_settop(L, 3);
        return 0;
      }
      if (Accessor(L, type->staticGetters, 2) != nullptr) {
        throw Error(fmt::format("'{}.{}' is read-only", type->name, KeyText(L, 2)));
      }
    }
    // Scripts may add their own fields to a class table.
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    lua_rawset(L, 1);
    return 0;
  }
};

class ConstructorCall final : public ClassHandler {
 public:
  using ClassHandler::ClassHandler;
  int Invoke(lua_State* L) const override {  // class table, arguments...
    if (type_.constructors == nullptr) throw Error(fmt::format("'{}' has no constructor", type_.name));
    return type_.constructors->Call(L, 2);
  }
};

// __index of a namespace or enumeration table in strict environments: whatever is there is read raw.
class NamespaceIndex final : public Callable {
 public:
  explicit NamespaceIndex(std::string name) : name_(std::move(name)) {}
  int Invoke(lua_State* L) const override { return Missing(L, name_); }
  std::string Name() const override { return name_; }

 private:
  std::string name_;
};

}  // namespace

std::unique_ptr<Callable> MakeNamespaceIndex(std::string name) {
  return std::make_unique<NamespaceIndex>(std::move(name));
}
std::unique_ptr<Callable> MakeInstanceIndex(const TypeInfo& type) { return std::make_unique<InstanceIndex>(type); }
std::unique_ptr<Callable> MakeInstanceNewIndex(const TypeInfo& type) {
  return std::make_unique<InstanceNewIndex>(type);
}
std::unique_ptr<Callable> MakeStaticIndex(const TypeInfo& type) { return std::make_unique<StaticIndex>(type); }
std::unique_ptr<Callable> MakeStaticNewIndex(const TypeInfo& type) { return std::make_unique<StaticNewIndex>(type); }
std::unique_ptr<Callable> MakeConstructorCall(const TypeInfo& type) { return std::make_unique<ConstructorCall>(type); }

}  // namespace gflua::detail
