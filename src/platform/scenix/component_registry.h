#pragma once
// The one declaration of each component type: its name, its base, and its fields with kind and doc
// line. Templates and scenes set the fields from JSON, instantiating a live object copies them, and
// the script host derives the Lua face of the type from the same entries.
//
//   ComponentRegistry::Register<SpriteRenderer, Renderer>("SpriteRenderer")
//       .Field("sprite", &SpriteRenderer::sprite, "the sprite drawn")
//       .Field("sortingOrder", &SpriteRenderer::sortingOrder, "the order within its layer");
//
// Each room registers its types in one Register...Components() function that the app's wiring calls
// before any command runs.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

#include "scenix/color.h"
#include "scenix/component.h"
#include "scenix/game_object.h"
#include "scenix/quaternion.h"
#include "scenix/vector.h"

namespace scenix {

enum class FieldKind { Bool, Int, Float, String, Vector2, Vector3, Quaternion, Color, Object, Vector2List, Vector3List };

// A field's value; Object fields hold an engine object (an asset such as a sprite) or null; the list
// kinds hold points (a line's positions, an edge's points).
using FieldValue = std::variant<bool, int, float, std::string, Vector2, Vector3, Quaternion, Color, std::shared_ptr<Object>,
                                std::vector<Vector2>, std::vector<Vector3>>;

const char* FieldKindName(FieldKind kind);

struct FieldInfo {
  std::string name;
  FieldKind kind;
  std::string doc;  // one line, for the reference and the type definitions
  // Object fields: the class of engine object they hold.
  const std::type_info* elementType = nullptr;
  bool keptFromScripts = false;    // templates set it, the scripts never see it
  bool keptFromTemplates = false;  // the scripts reach it, templates cannot set it
  // Get reads the field; Set stores a value of this field's kind and answers false for any other
  // (including an object of the wrong type).
  std::function<FieldValue(const Component&)> get;
  std::function<bool(Component&, const FieldValue&)> set;
  // Where a plain member lives (null behind accessors): the scripts share a list in place, so a write
  // to one of its elements reaches the component.
  std::function<void*(Component&)> place;
};

// Addable types are what templates, scenes and AddComponent make. Lookups by a Base find every type
// derived from it, and nothing adds one; HostMade types are found by lookups but only the host makes
// them (singletons, components bound to a script module).
enum class ComponentRole { Addable, Base, HostMade };

struct ComponentType {
  std::string name;
  std::string luaName;  // the class the scripts see; the name unless declared otherwise
  std::type_index type;
  std::type_index baseType;  // typeid(void) for Component itself
  // Views a pointer to this type as a pointer to its base (null for Component).
  void* (*toBase)(void*) = nullptr;
  ComponentRole role = ComponentRole::Addable;
  // Null unless Addable.
  std::function<std::shared_ptr<Component>(GameObject&)> add;
  const detail::TypeQuery* query;
  std::vector<FieldInfo> fields;  // its own; those of its bases come from them

  // Whether a component is of this type or derives from it.
  bool IsInstance(const Component& component) const { return component.Is(*query); }

  // The registered base type; null for Component.
  const ComponentType* base() const;
  // This type's field of that name, or its nearest base's.
  const FieldInfo* FindField(std::string_view field) const;
  // Every field, the bases' first.
  std::vector<const FieldInfo*> AllFields() const;
};

namespace detail {

template <class M>
struct FieldTraits;
template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
};
template <>
struct FieldTraits<int> {
  static constexpr FieldKind kind = FieldKind::Int;
};
template <>
struct FieldTraits<float> {
  static constexpr FieldKind kind = FieldKind::Float;
};
template <>
struct FieldTraits<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
};
template <>
struct FieldTraits<Vector2> {
  static constexpr FieldKind kind = FieldKind::Vector2;
};
template <>
struct FieldTraits<Vector3> {
  static constexpr FieldKind kind = FieldKind::Vector3;
};
template <>
struct FieldTraits<Quaternion> {
  static constexpr FieldKind kind = FieldKind::Quaternion;
};
template <>
struct FieldTraits<Color> {
  static constexpr FieldKind kind = FieldKind::Color;
};
template <>
struct FieldTraits<std::vector<Vector2>> {
  static constexpr FieldKind kind = FieldKind::Vector2List;
};
template <>
struct FieldTraits<std::vector<Vector3>> {
  static constexpr FieldKind kind = FieldKind::Vector3List;
};
template <class U>
struct FieldTraits<std::shared_ptr<U>> {
  static_assert(std::is_base_of_v<Object, U>, "object fields hold engine objects");
  static constexpr FieldKind kind = FieldKind::Object;
};

template <class M>
FieldValue ToFieldValue(const M& value) {
  if constexpr (FieldTraits<M>::kind == FieldKind::Object) {
    return std::static_pointer_cast<Object>(value);
  } else {
    return value;
  }
}

template <class M>
bool FromFieldValue(const FieldValue& value, M& out) {
  if constexpr (FieldTraits<M>::kind == FieldKind::Object) {
    const auto* object = std::get_if<std::shared_ptr<Object>>(&value);
    if (!object) return false;
    if (!*object) {
      out = nullptr;
      return true;
    }
    auto typed = std::dynamic_pointer_cast<typename M::element_type>(*object);
    if (!typed) return false;
    out = std::move(typed);
    return true;
  } else {
    const auto* typed = std::get_if<M>(&value);
    if (!typed) return false;
    out = *typed;
    return true;
  }
}

ComponentType& AddComponentType(ComponentType type);
void SetLuaName(ComponentType& type, std::string name);

template <class M>
const std::type_info* ElementTypeOf() {
  if constexpr (FieldTraits<M>::kind == FieldKind::Object) {
    return &typeid(typename M::element_type);
  } else {
    return nullptr;
  }
}

}  // namespace detail

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  // A member of T or of one of its bases.
  template <class M, class C>
  ComponentTypeBuilder& Field(std::string name, M C::*member, std::string doc = {}) {
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of the type or of a base");
    Add<M>(
        std::move(name), std::move(doc),
        [member](const Component& c) { return detail::ToFieldValue(static_cast<const T&>(c).*member); },
        [member](Component& c, const FieldValue& v) { return detail::FromFieldValue(v, static_cast<T&>(c).*member); });
    type_.fields.back().place = [member](Component& c) -> void* { return &(static_cast<T&>(c).*member); };
    return *this;
  }

  // A field behind accessors (a value the component reacts to when it changes). Taking the member
  // functions by type picks the right one of an overloaded setter.
  template <class M>
  ComponentTypeBuilder& Property(std::string name, const M& (T::*getter)() const, void (T::*setter)(M),
                                 std::string doc = {}) {
    return Property<decltype(getter), decltype(setter)>(std::move(name), getter, setter, std::move(doc));
  }

  // A field behind any accessors: lambdas too (an enumeration stored as an int, a value another system
  // holds).
  template <class Get, class Set>
  ComponentTypeBuilder& Property(std::string name, Get get, Set set, std::string doc = {}) {
    using M = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
    return Add<M>(
        std::move(name), std::move(doc),
        [get](const Component& c) { return detail::ToFieldValue(std::invoke(get, static_cast<const T&>(c))); },
        [set](Component& c, const FieldValue& v) {
          M value{};
          if (!detail::FromFieldValue(v, value)) return false;
          std::invoke(set, static_cast<T&>(c), std::move(value));
          return true;
        });
  }

  // Marks the field declared last: only templates set it (the scripts never see it).
  ComponentTypeBuilder& KeptFromScripts() {
    type_.fields.back().keptFromScripts = true;
    return *this;
  }
  // Marks the field declared last: only the scripts reach it (templates cannot set it).
  ComponentTypeBuilder& KeptFromTemplates() {
    type_.fields.back().keptFromTemplates = true;
    return *this;
  }
  // The class name the scripts use, where it differs from the registered name.
  ComponentTypeBuilder& LuaName(std::string name) {
    detail::SetLuaName(type_, std::move(name));
    return *this;
  }

 private:
  template <class M, class Get, class Set>
  ComponentTypeBuilder& Add(std::string name, std::string doc, Get get, Set set) {
    type_.fields.push_back(FieldInfo{std::move(name), detail::FieldTraits<M>::kind, std::move(doc),
                                     detail::ElementTypeOf<M>(), false, false, std::move(get), std::move(set), {}});
    return *this;
  }

  ComponentType& type_;
};

class ComponentRegistry {
 public:
  // Registers (or replaces) an addable type under its name; B is its registered base (a component type
  // itself). T must be default-constructible.
  template <class T, class B>
  static ComponentTypeBuilder<T> Register(std::string name) {
    static_assert(std::is_default_constructible_v<T> && !std::is_abstract_v<T>, "templates make addable types");
    return Declare<T, B>(std::move(name), ComponentRole::Addable);
  }
  // A base type: lookups by it find every type derived from it.
  template <class T, class B>
  static ComponentTypeBuilder<T> RegisterBase(std::string name) {
    return Declare<T, B>(std::move(name), ComponentRole::Base);
  }
  // A type only the host makes: lookups find it, templates and AddComponent do not make it.
  template <class T, class B>
  static ComponentTypeBuilder<T> RegisterHostMade(std::string name) {
    return Declare<T, B>(std::move(name), ComponentRole::HostMade);
  }

  // By registered name, or by the class name the scripts use.
  static const ComponentType* Find(std::string_view name);
  // The type a component is exactly (not one of its bases); null for an unregistered one.
  static const ComponentType* Find(const Component& component);
  static const ComponentType* Find(std::type_index type);
  // Registered names, sorted.
  static std::vector<std::string> TypeNames();

 private:
  template <class T, class B>
  static ComponentTypeBuilder<T> Declare(std::string name, ComponentRole role);
};

template <class T, class B>
ComponentTypeBuilder<T> ComponentRegistry::Declare(std::string name, ComponentRole role) {
  static_assert(std::is_base_of_v<Component, T>, "only components are registered");
  static_assert(std::is_void_v<B> ? std::is_same_v<T, Component> : std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                "the base must be a proper base of the type");
  std::function<std::shared_ptr<Component>(GameObject&)> add;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> && !std::is_base_of_v<Transform, T>) {
    if (role == ComponentRole::Addable) add = [](GameObject& go) -> std::shared_ptr<Component> { return go.AddComponent<T>(); };
  }
  void* (*toBase)(void*) = nullptr;
  if constexpr (!std::is_void_v<B>) {
    toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
  }
  std::string luaName = name;
  ComponentType& type = detail::AddComponentType(ComponentType{
      std::move(name), std::move(luaName), std::type_index(typeid(T)), std::type_index(typeid(B)), toBase, role,
      std::move(add), &detail::QueryOf<T>(), {}});
  return ComponentTypeBuilder<T>(type);
}

}  // namespace scenix
