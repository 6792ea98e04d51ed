#pragma once
// Host objects: userdata holding a std::shared_ptr owner (the object stays alive while Lua holds it),
// typed by their bound class and its parents, so a check accepts subclasses and says
// "GF.Resource.Texture expected, got GF.Resource.Sound". Part of convert.h.

#include "gflua/convert.h"

namespace gflua {
namespace detail {

template <class T>
inline const char kTypeKey = 0;

// One address per C++ class identifies it across translation units.
template <class T>
const void* TypeKey() {
  return &kTypeKey<std::remove_cv_t<T>>;
}

// The object at index viewed as the class of key. nil gives nullptr when allowed; self = the object a
// method is called on, which must be present and not destroyed.
void* CheckObject(lua_State* L, int index, const void* key, const std::type_info& type, bool allowNil, bool self);
bool IsObject(lua_State* L, int index, const void* key, bool allowNil);
// The owner of the (already checked) object at index.
std::shared_ptr<void> OwnerAt(lua_State* L, int index);
// ptr is the object as the class of key; identity is its most-derived address; a registered
// dynamic type wins over the static one.
int PushObject(lua_State* L, const void* key, const std::type_info& staticType, const std::type_info* dynamicType,
               void* ptr, void* identity, std::shared_ptr<void> owner);
std::string ClassName(lua_State* L, const void* key, const std::type_info& type);
// The same for a class known only by its C++ type.
std::string ClassNameOf(lua_State* L, const std::type_info& type);

template <class T>
T* CheckObjectAs(lua_State* L, int index, bool allowNil, bool self) {
  return static_cast<T*>(CheckObject(L, index, TypeKey<T>(), typeid(T), allowNil, self));
}

template <class T>
std::shared_ptr<T> CheckSharedAs(lua_State* L, int index, bool self) {
  T* object = CheckObjectAs<T>(L, index, true, self);
  if (object == nullptr) return {};
  return std::shared_ptr<T>(OwnerAt(L, index), object);
}

template <class T>
int PushShared(lua_State* L, const std::shared_ptr<T>& object) {
  if (!object) {
    lua_pushnil(L);
    return 1;
  }
  using U = std::remove_cv_t<T>;
  U* raw = const_cast<U*>(object.get());
  const std::type_info* dynamicType = nullptr;
  void* identity = raw;
  if constexpr (std::is_polymorphic_v<U>) {
    dynamicType = &typeid(*raw);
    identity = dynamic_cast<void*>(raw);
  }
  return PushObject(L, TypeKey<U>(), typeid(U), dynamicType, raw, identity, std::const_pointer_cast<U>(object));
}

}  // namespace detail

// A bound class by reference (T&) or by value: a value result is copied into a new object that Lua owns.
template <class T>
struct Convert {
  static_assert(std::is_class_v<T>, "gflua::Convert: no conversion for this type");
  static constexpr bool kIsObject = true;

  static int Push(lua_State* L, const T& value) { return detail::PushShared(L, std::make_shared<T>(value)); }
  static int Push(lua_State* L, T&& value) { return detail::PushShared(L, std::make_shared<T>(std::move(value))); }
  static T& Check(lua_State* L, int index) { return *detail::CheckObjectAs<T>(L, index, false, false); }
  static bool Is(lua_State* L, int index) { return detail::IsObject(L, index, detail::TypeKey<T>(), false); }
  static std::string Name(lua_State* L) { return detail::ClassName(L, detail::TypeKey<T>(), typeid(T)); }
};

// Classes converted as host objects (every class without a conversion of its own).
template <class T>
concept BoundObject = std::is_class_v<T> && requires { Convert<T>::kIsObject; };

// A raw pointer result needs an owner: T must derive from std::enable_shared_from_this.
template <class T>
  requires std::is_class_v<T>
struct Convert<T*> {
  using U = std::remove_cv_t<T>;
  static int Push(lua_State* L, T* object) {
    if (object == nullptr) {
      lua_pushnil(L);
      return 1;
    }
    if constexpr (requires { object->weak_from_this(); }) {
      auto owner = object->weak_from_this().lock();
      if (!owner) throw Error("cannot pass to Lua an object that no std::shared_ptr owns");
      return detail::PushShared(L, std::shared_ptr<T>(owner, object));
    } else {
      static_assert(sizeof(T) == 0, "return std::shared_ptr<T>, or derive T from std::enable_shared_from_this");
    }
  }
  static T* Check(lua_State* L, int index) { return detail::CheckObjectAs<U>(L, index, true, false); }
  static bool Is(lua_State* L, int index) { return detail::IsObject(L, index, detail::TypeKey<U>(), true); }
  static std::string Name(lua_State* L) { return Convert<U>::Name(L); }
};
template <class T>
  requires std::is_class_v<T>
struct AcceptsNil<T*> : std::true_type {};

template <class T>
struct Convert<std::shared_ptr<T>> {
  using U = std::remove_cv_t<T>;
  static int Push(lua_State* L, const std::shared_ptr<T>& object) { return detail::PushShared(L, object); }
  static std::shared_ptr<T> Check(lua_State* L, int index) { return detail::CheckSharedAs<U>(L, index, false); }
  static bool Is(lua_State* L, int index) { return detail::IsObject(L, index, detail::TypeKey<U>(), true); }
  static std::string Name(lua_State* L) { return Convert<U>::Name(L); }
};
template <class T>
struct AcceptsNil<std::shared_ptr<T>> : std::true_type {};

// nil, a missing value, or a host object whose class reports IsDestroyed().
bool IsNull(lua_State* L, int index);

// The full Lua name of the bound class whose class table is at index ("GF.ObjectDicItem"), or "" when
// the value is no class table.
std::string BoundClassName(lua_State* L, int index);
// A class as a script names it: its class table, or its full name as a string. Any other value throws
// gflua::Error "<what> (bound class or its name) expected, got <type>".
std::string ClassNameArg(lua_State* L, int index, std::string_view what);

}  // namespace gflua
