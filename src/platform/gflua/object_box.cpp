// Host objects as userdata: checks against a class and its parents, pushes with one userdata per
// object (so scripts may key tables by objects), and the destroyed state.

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <new>

#include "gflua/boxes.h"

namespace gflua::detail {

// __cxa_demangle returns a malloc'd buffer, so the text is copied before it is freed. A name that
// cannot be demangled is returned as it is.
std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string result = status == 0 && name != nullptr ? name : type.name();
  std::free(name);
  return result;
}

// Climbs from the box's own type to the class with this key, converting the pointer at each step
// because a base may lie at another address inside the object. Null means the class is not among
// the type's parents.
void* CastTo(const ObjectBox& box, const void* key) {
  void* object = box.object;
  for (const TypeInfo* type = box.type; type != nullptr; type = type->parent) {
    if (type->key == key) return object;
    if (type->toParent == nullptr) break;
    object = type->toParent(object);
  }
  return nullptr;
}

bool IsDestroyed(const ObjectBox& box) { return box.type->isDestroyed != nullptr && box.type->isDestroyed(box.object); }

std::string ClassName(lua_State* L, const void* key, const std::type_info& type) {
  if (const TypeInfo* info = StateOf(L).FindType(key)) return info->name;
  return DemangledName(type);
}

std::string ClassNameOf(lua_State* L, const std::type_info& type) {
  const EnvState& state = StateOf(L);
  auto it = state.typesByRtti.find(std::type_index(type));
  return it == state.typesByRtti.end() ? DemangledName(type) : it->second->name;
}

// Returns the pointer already converted to the class of key. Nil gives null only for an optional
// argument, never for self. Only self is tested for destruction, so a destroyed object still
// passes as an ordinary argument.
void* CheckObject(lua_State* L, int index, const void* key, const std::type_info& type, bool allowNil, bool self) {
  if (ObjectBox* box = BoxAt<ObjectBox>(L, index)) {
    if (void* object = CastTo(*box, key)) {
      if (self && IsDestroyed(*box)) {
        throw Error(fmt::format("the object of type '{}' has been destroyed but you are still trying to access it",
                                box->type->name));
      }
      return object;
    }
  } else if (allowNil && !self && lua_isnoneornil(L, index)) {
    return nullptr;
  }
  ThrowTypeError(L, index, ClassName(L, key, type));
}

// Answers without throwing, and a destroyed object still counts as a match.
bool IsObject(lua_State* L, int index, const void* key, bool allowNil) {
  if (ObjectBox* box = BoxAt<ObjectBox>(L, index)) return CastTo(*box, key) != nullptr;
  return allowNil && lua_isnoneornil(L, index);
}

// The slot must already be known to hold an ObjectBox, as the box is read without a test.
std::shared_ptr<void> OwnerAt(lua_State* L, int index) { return BoxAt<ObjectBox>(L, index)->owner; }

// Prefers the bound class of the object's dynamic type, so a derived object returned through a
// base pointer shows its derived methods. In that case identity must be the address of the whole
// object. If the dynamic type is not bound, ptr and the static class are used.
int PushObject(lua_State* L, const void* key, const std::type_info& staticType, const std::type_info* dynamicType,
               void* ptr, void* identity, std::shared_ptr<void> owner) {
  EnvState& state = StateOf(L);
  const TypeInfo* type = nullptr;
  void* object = ptr;
  if (dynamicType != nullptr && *dynamicType != staticType) {
    auto it = state.typesByRtti.find(std::type_index(*dynamicType));
    if (it != state.typesByRtti.end()) {
      type = it->second;
      object = identity;
    }
  }
  if (type == nullptr) type = state.FindType(key);
  // Thrown before anything is pushed, so the stack is unchanged.
  if (type == nullptr) throw Error(fmt::format("cannot convert: class '{}' is not bound", DemangledName(staticType)));

  lua_rawgeti(L, LUA_REGISTRYINDEX, state.objectCache);
  lua_pushlightuserdata(L, identity);
  lua_rawget(L, -2);
  // A cached userdata is reused only if it converts to the requested class; the owner passed in is
  // then dropped and the box keeps its first one. Otherwise a new box takes over the cache entry
  // for this address.
  if (ObjectBox* cached = BoxAt<ObjectBox>(L, -1); cached != nullptr && CastTo(*cached, key) != nullptr) {
    lua_remove(L, -2);
    return 1;
  }
  lua_pop(L, 1);
  void* memory = lua_newuserdatauv(L, sizeof(ObjectBox), 0);
  new (memory) ObjectBox{ObjectBox::kMagic, type, object, identity, std::move(owner)};
  lua_rawgeti(L, LUA_REGISTRYINDEX, type->metatable);
  lua_setmetatable(L, -2);
  lua_pushlightuserdata(L, identity);
  lua_pushvalue(L, -2);
  // The stack holds cache, userdata, key, userdata, so -4 is the cache table; removing it
  // afterwards leaves just the userdata.
  lua_rawset(L, -4);
  lua_remove(L, -2);
  return 1;
}

}  // namespace gflua::detail
