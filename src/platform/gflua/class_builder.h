#pragma once
// Fluent registration of a host class under its full Lua name:
//   env.Class<Texture>("GF.Resource.Texture")
//       .Base<Asset>()                       // after Asset is bound; Asset's members are reachable
//       .Constructor<int, int>()             // GF.Resource.Texture(w, h)
//       .Factory(&Texture::Create)           // GF.Resource.Texture(path), built by a function
//       .Method("Resize", &Texture::Resize, "w, h  resizes in place")  // a second Method of the same name overloads
//       .Static("Load", &Texture::Load, "path -> Texture|nil  loads a texture file")
//       .Field("Name", &Texture::name, "the asset name")    // read/write (read-only when const)
//       .Property("Width", &Texture::Width, "pixels")       // read-only; add a setter to make it writable
//       .StaticField("Count", &Texture::count, "textures alive")
//       .StaticProperty("Default", &Texture::Default, "the white texture");
// The last argument of each is the member's one-line doc, kept in the registry for the reference, the
// type definitions and the lint standard: "params [-> result]  description" for functions, optional
// parameters in brackets ("filePath [, extension]"), and the description alone for fields and properties.
// Methods and property accessors may also be free functions or lambdas whose first parameter is the
// object (T&, const T&, T* or std::shared_ptr<T>). Vector fields are shared with Lua as arrays, fields
// of bound classes as objects that keep their owner alive.

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "gflua/callback.h"
#include "gflua/overload.h"

namespace gflua {
namespace detail {

struct TypeInfo;

TypeInfo& RegisterClass(lua_State* L, std::string_view name, const void* key, const std::type_info& type,
                        bool (*isDestroyed)(const void*));
void AddMethod(lua_State* L, TypeInfo& type, std::string_view name, std::unique_ptr<Overload> overload);
void AddStatic(lua_State* L, TypeInfo& type, std::string_view name, std::unique_ptr<Overload> overload);
void AddConstructor(lua_State* L, TypeInfo& type, std::unique_ptr<Overload> overload);
// A null setter makes the property read-only.
void AddProperty(lua_State* L, TypeInfo& type, std::string_view name, std::unique_ptr<Overload> getter,
                 std::unique_ptr<Overload> setter);
void AddStaticProperty(lua_State* L, TypeInfo& type, std::string_view name, std::unique_ptr<Overload> getter,
                       std::unique_ptr<Overload> setter);
void SetBase(lua_State* L, TypeInfo& type, const void* parentKey, void* (*toParent)(void*));
// The same, with the parent named by its C++ type (a declaration known only at run time).
void SetBaseByType(lua_State* L, TypeInfo& type, std::type_index parent, void* (*toParent)(void*));

template <class T>
constexpr auto DestroyedTest() -> bool (*)(const void*) {
  if constexpr (requires(const T& object) {
                  { object.IsDestroyed() } -> std::convertible_to<bool>;
                }) {
    return [](const void* object) { return static_cast<bool>(static_cast<const T*>(object)->IsDestroyed()); };
  } else {
    return nullptr;
  }
}

template <class T, class P>
void* Upcast(void* object) {
  return static_cast<P*>(static_cast<T*>(object));
}

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// What a field setter takes: host objects by reference (then copied), values by value.
template <class M>
using FieldInput = std::conditional_t<BoundObject<M>, const M&, M>;

template <class T, class M, class C>
auto FieldGetter(M C::*member) {
  using U = std::remove_cv_t<M>;
  if constexpr ((IsVector<U>::value && !std::is_const_v<M>) || BoundObject<U>) {
    // Shared with Lua: the result keeps the owning object alive.
    return [member](const std::shared_ptr<T>& self) { return std::shared_ptr<M>(self, &(self.get()->*member)); };
  } else {
    return [member](const T& self) -> const M& { return self.*member; };
  }
}

template <class M>
constexpr bool kWritable = !std::is_const_v<M> && std::is_copy_assignable_v<M>;

}  // namespace detail

template <class T>
class ClassBuilder {
 public:
  ClassBuilder(lua_State* L, detail::TypeInfo& type) : L_(L), type_(type) {}

  template <class F>
  ClassBuilder& Method(std::string_view name, F function, std::string_view doc = {}) {
    detail::AddMethod(L_, type_, name, detail::MakeOverload<true, T>(std::move(function), doc));
    return *this;
  }

  template <class F>
  ClassBuilder& Static(std::string_view name, F function, std::string_view doc = {}) {
    detail::AddStatic(L_, type_, name, detail::MakeOverload<false, void>(std::move(function), doc));
    return *this;
  }

  template <class M, class C>
  ClassBuilder& Field(std::string_view name, M C::*member, std::string_view doc = {}) {
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of the class or of a base");
    if constexpr (detail::kWritable<M>) {
      return Property(
          name, detail::FieldGetter<T>(member),
          [member](T& self, detail::FieldInput<M> value) { self.*member = std::move(value); }, doc);
    } else {
      return Property(name, detail::FieldGetter<T>(member), doc);
    }
  }

  template <class G>
  ClassBuilder& Property(std::string_view name, G getter, std::string_view doc = {}) {
    detail::AddProperty(L_, type_, name, detail::MakeOverload<true, T>(std::move(getter), doc), nullptr);
    return *this;
  }
  template <class G, class S>
    requires(!std::is_convertible_v<S, std::string_view>)
  ClassBuilder& Property(std::string_view name, G getter, S setter, std::string_view doc = {}) {
    detail::AddProperty(L_, type_, name, detail::MakeOverload<true, T>(std::move(getter), doc),
                        detail::MakeOverload<true, T>(std::move(setter)));
    return *this;
  }

  template <class M>
  ClassBuilder& StaticField(std::string_view name, M* variable, std::string_view doc = {}) {
    auto getter = [variable]() -> const M& { return *variable; };
    if constexpr (detail::kWritable<M>) {
      return StaticProperty(
          name, getter, [variable](detail::FieldInput<M> value) { *variable = std::move(value); }, doc);
    } else {
      return StaticProperty(name, getter, doc);
    }
  }

  template <class G>
  ClassBuilder& StaticProperty(std::string_view name, G getter, std::string_view doc = {}) {
    detail::AddStaticProperty(L_, type_, name, detail::MakeOverload<false, void>(std::move(getter), doc), nullptr);
    return *this;
  }
  template <class G, class S>
    requires(!std::is_convertible_v<S, std::string_view>)
  ClassBuilder& StaticProperty(std::string_view name, G getter, S setter, std::string_view doc = {}) {
    detail::AddStaticProperty(L_, type_, name, detail::MakeOverload<false, void>(std::move(getter), doc),
                              detail::MakeOverload<false, void>(std::move(setter)));
    return *this;
  }

  // Calling the class table constructs a T owned by Lua; several overload.
  template <class... A>
  ClassBuilder& Constructor(std::string_view doc = {}) {
    detail::AddConstructor(L_, type_,
                           detail::MakeOverload<false, void>(
                               [](A... args) { return std::make_shared<T>(std::forward<A>(args)...); }, doc));
    return *this;
  }

  // Calling the class table calls this function, for classes that are built by a factory of their
  // own rather than a public constructor; it overloads with Constructor.
  template <class F>
  ClassBuilder& Factory(F function, std::string_view doc = {}) {
    detail::AddConstructor(L_, type_, detail::MakeOverload<false, void>(std::move(function), doc));
    return *this;
  }

  // For builders that add members from a declaration read at run time (detail::AddProperty ...).
  lua_State* state() const { return L_; }
  detail::TypeInfo& info() const { return type_; }

  // The bound parent class; bind it first.
  template <class P>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<P, T> && !std::is_same_v<P, T>, "Base<P>: T must derive from P");
    detail::SetBase(L_, type_, detail::TypeKey<P>(), &detail::Upcast<T, P>);
    return *this;
  }

 private:
  lua_State* L_;
  detail::TypeInfo& type_;
};

// Picks one of several C++ overloads of a function: gflua::Select<void(int)>(&T::Resize).
template <class Sig, class C>
constexpr auto Select(Sig C::*member) {
  return member;
}
template <class Sig>
constexpr auto Select(Sig* function) {
  return function;
}

}  // namespace gflua
