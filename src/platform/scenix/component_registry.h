#pragma once
// The one registry of component types. Each type lists its public fields once; templates and scenes set
// them from JSON, instantiating a live object copies them, and the Lua bindings read and write them by
// name, all through the same field entries.
//
//   ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer")
//       .Field("sprite", &SpriteRenderer::sprite)
//       .Field("sortingOrder", &SpriteRenderer::sortingOrder);

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "scenix/color.h"
#include "scenix/component.h"
#include "scenix/game_object.h"
#include "scenix/vector.h"

namespace scenix {

enum class FieldKind { Bool, Int, Float, String, Vector2, Vector3, Color, Object, Vector2List, Vector3List };

// A field's value; Object fields hold an engine object (an asset such as a sprite) or null; the list
// kinds hold points (a line's positions, an edge's points).
using FieldValue = std::variant<bool, int, float, std::string, Vector2, Vector3, Color, std::shared_ptr<Object>,
                                std::vector<Vector2>, std::vector<Vector3>>;

const char* FieldKindName(FieldKind kind);

struct FieldInfo {
  std::string name;
  FieldKind kind;
  // Get reads the field; Set stores a value of this field's kind and answers false for any other
  // (including an object of the wrong type).
  std::function<FieldValue(const Component&)> get;
  std::function<bool(Component&, const FieldValue&)> set;
};

struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<std::shared_ptr<Component>(GameObject&)> add;
  // Whether a component is of this type or derives from it.
  std::function<bool(const Component&)> isInstance;
  std::vector<FieldInfo> fields;

  const FieldInfo* FindField(std::string_view field) const;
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

void AddComponentType(ComponentType type);
ComponentType* MutableComponentType(std::string_view name);

}  // namespace detail

template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  // A member of T or of one of its bases.
  template <class M, class C>
  ComponentTypeBuilder& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of the type or of a base");
    type_.fields.push_back(FieldInfo{
        std::move(name), detail::FieldTraits<M>::kind,
        [member](const Component& c) { return detail::ToFieldValue(static_cast<const T&>(c).*member); },
        [member](Component& c, const FieldValue& v) { return detail::FromFieldValue(v, static_cast<T&>(c).*member); }});
    return *this;
  }

  // A field behind accessors (a value the component reacts to when it changes). Taking the member
  // functions by type picks the right one of an overloaded setter.
  template <class M>
  ComponentTypeBuilder& Property(std::string name, const M& (T::*getter)() const, void (T::*setter)(M)) {
    return Property<decltype(getter), decltype(setter)>(std::move(name), getter, setter);
  }

  // A field behind any accessors: lambdas too (an enumeration stored as an int, a value another system
  // holds).
  template <class Get, class Set>
  ComponentTypeBuilder& Property(std::string name, Get get, Set set) {
    using M = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
    type_.fields.push_back(FieldInfo{
        std::move(name), detail::FieldTraits<M>::kind,
        [get](const Component& c) { return detail::ToFieldValue(std::invoke(get, static_cast<const T&>(c))); },
        [set](Component& c, const FieldValue& v) {
          M value{};
          if (!detail::FromFieldValue(v, value)) return false;
          std::invoke(set, static_cast<T&>(c), std::move(value));
          return true;
        }});
    return *this;
  }

 private:
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  // Registers (or replaces) the type under its name. T must be default-constructible.
  template <class T>
  static ComponentTypeBuilder<T> Register(std::string name);

  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(const Component& component);
  // Registered names, sorted.
  static std::vector<std::string> TypeNames();
};

template <class T>
ComponentTypeBuilder<T> ComponentRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "only components are registered");
  const std::string key = name;
  detail::AddComponentType(
      ComponentType{std::move(name),
                    std::type_index(typeid(T)),
                    [](GameObject& go) -> std::shared_ptr<Component> { return go.AddComponent<T>(); },
                    [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
                    {}});
  return ComponentTypeBuilder<T>(*detail::MutableComponentType(key));
}

}  // namespace scenix
