/*
 * Turns the declared fields of a registered component type into Lua properties. BuildComponentFace
 * walks the declaration and gives each exposed field a FieldGetter and a FieldSetter, which pick
 * the Lua conversion at run time. A read pushes the field's value or, for a vector list with a
 * place, the component's own list; a write converts the Lua value first and then hands it to the
 * field's set function. Both work relative to a base stack slot that holds the object.
 */
#include "script_host/faces/component_face.h"

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "gflua/env_state.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

using scenix::Component;
using scenix::FieldInfo;
using scenix::FieldKind;
using scenix::FieldValue;

// The conversion of each field kind.
template <class F>
decltype(auto) WithKindType(FieldKind kind, F&& use) {
  // Passes use an empty type tag, so one generic lambda is compiled for each C++ type and the kind
  // selects which instantiation runs. Every instantiation must return the same type, because
  // decltype(auto) deduces a single one.
  switch (kind) {
    case FieldKind::Bool:
      return use(std::type_identity<bool>{});
    case FieldKind::Int:
      return use(std::type_identity<int>{});
    case FieldKind::Float:
      return use(std::type_identity<float>{});
    case FieldKind::String:
      return use(std::type_identity<std::string>{});
    case FieldKind::Vector2:
      return use(std::type_identity<scenix::Vector2>{});
    case FieldKind::Vector3:
      return use(std::type_identity<scenix::Vector3>{});
    case FieldKind::Quaternion:
      return use(std::type_identity<scenix::Quaternion>{});
    case FieldKind::Color:
      return use(std::type_identity<scenix::Color>{});
    case FieldKind::Object:
      return use(std::type_identity<std::shared_ptr<scenix::Object>>{});
    case FieldKind::Vector2List:
      return use(std::type_identity<std::vector<scenix::Vector2>>{});
    case FieldKind::Vector3List:
      // Leaves the switch for the return below it, which also takes a kind that has no case here.
      break;
  }
  return use(std::type_identity<std::vector<scenix::Vector3>>{});
}

// What the scripts see a field as: its kind's name, an object field's element class.
std::string FieldTypeName(lua_State* L, const FieldInfo& field) {
  // An object field without an elementType gets the general name of a shared Object pointer.
  if (field.kind == FieldKind::Object && field.elementType) return gflua::detail::ClassNameOf(L, *field.elementType);
  return WithKindType(field.kind, [L](auto kind) { return gflua::Convert<typename decltype(kind)::type>::Name(L); });
}

// Pushes the list itself, not a copy. The aliasing shared_ptr points at the vector inside the
// component but shares the component's ownership, so the component stays allocated while that
// pointer is held. V must be the field's real list type, as the static_cast is not checked at run
// time.
template <class V>
int PushSharedList(lua_State* L, const std::shared_ptr<Component>& self, const FieldInfo& field) {
  return gflua::Convert<std::shared_ptr<V>>::Push(L, std::shared_ptr<V>(self, static_cast<V*>(field.place(*self))));
}

// The two halves of a declared field's property: the object it is read on sits at base, the value
// written at base + 1. Each keeps its own copy of the declaration, which a later registration of the
// same type may replace.
class FieldAccessor : public gflua::detail::Overload {
 public:
  explicit FieldAccessor(FieldInfo field) : field_(std::move(field)) {}

  int Invoke(lua_State* L) const override { return Call(L, 1); }

 protected:
  static std::shared_ptr<Component> Self(lua_State* L, int base) {
    return gflua::detail::CheckSharedAs<Component>(L, base, true);
  }
  static bool IsSelf(lua_State* L, int base) {
    return gflua::detail::IsObject(L, base, gflua::detail::TypeKey<Component>(), false);
  }

  const FieldInfo field_;
};

class FieldGetter final : public FieldAccessor {
 public:
  using FieldAccessor::FieldAccessor;

  int Call(lua_State* L, int base) const override {
    std::shared_ptr<Component> self = Self(L, base);
    // Only a list with a place can be shared; without one it goes through get below, like the
    // other kinds.
    if (field_.place && field_.kind == FieldKind::Vector2List) {
      return PushSharedList<std::vector<scenix::Vector2>>(L, self, field_);
    }
    if (field_.place && field_.kind == FieldKind::Vector3List) {
      return PushSharedList<std::vector<scenix::Vector3>>(L, self, field_);
    }
    // The alternative held by the variant, not field_.kind, selects the conversion here.
    return std::visit([L](const auto& value) { return gflua::Convert<std::decay_t<decltype(value)>>::Push(L, value); },
                      field_.get(*self));
  }
  bool Accepts(lua_State* L, int base, int argc) const override { return argc == 1 && IsSelf(L, base); }
  std::string Parameters(lua_State*) const override { return "()"; }
  std::vector<gflua::ParamInfo> Describe(lua_State*) const override { return {}; }
  std::string ResultName(lua_State* L) const override { return FieldTypeName(L, field_); }
};

class FieldSetter final : public FieldAccessor {
 public:
  using FieldAccessor::FieldAccessor;

  int Call(lua_State* L, int base) const override {
    std::shared_ptr<Component> self = Self(L, base);
    // Wrapping each result in FieldValue gives all the instantiations one return type. A failed
    // conversion throws before set is reached, so the component is untouched.
    FieldValue value = WithKindType(field_.kind, [&](auto kind) {
      return FieldValue(gflua::Convert<typename decltype(kind)::type>::Check(L, base + 1));
    });
    // Only an object of another class than the field's gets this far.
    if (!field_.set(*self, value)) gflua::ThrowTypeError(L, base + 1, FieldTypeName(L, field_));
    return 0;
  }
  bool Accepts(lua_State* L, int base, int argc) const override {
    // argc counts the object too: 1 for a read, 2 for a write. The count is tested first, so base
    // + 1 is examined only when a value is there.
    return argc == 2 && IsSelf(L, base) && WithKindType(field_.kind, [&](auto kind) {
             return gflua::Convert<typename decltype(kind)::type>::Is(L, base + 1);
           });
  }
  std::string Parameters(lua_State* L) const override { return "(" + FieldTypeName(L, field_) + ")"; }
  std::vector<gflua::ParamInfo> Describe(lua_State* L) const override {
    return {{FieldTypeName(L, field_), field_.kind == FieldKind::Object}};
  }
  std::string ResultName(lua_State*) const override { return {}; }
};

}  // namespace

// Throws instead of returning null, so ComponentFace can read luaName from the result without a
// check.
const scenix::ComponentType& DeclaredComponentType(const std::type_info& type) {
  const scenix::ComponentType* declared = scenix::ComponentRegistry::Find(std::type_index(type));
  if (!declared) {
    throw std::logic_error(fmt::format("{} has a Lua face but no registered component type",
                                       gflua::detail::DemangledName(type)));
  }
  return *declared;
}

void BuildComponentFace(lua_State* L, gflua::detail::TypeInfo& face, const scenix::ComponentType& declared) {
  // A binding that adds methods to a face made elsewhere reopens it.
  if (face.parent != nullptr || !face.properties.empty()) return;
  // A type with neither toBase nor exposed fields passes the test above on every call, but then
  // there is nothing to add.
  if (declared.toBase) gflua::detail::SetBaseByType(L, face, declared.baseType, declared.toBase);
  for (const FieldInfo& field : declared.fields) {
    if (field.keptFromScripts) continue;
    // The doc must be set before the getter is moved into AddProperty, which leaves the pointer
    // empty.
    auto getter = std::make_unique<FieldGetter>(field);
    getter->SetDoc(field.doc);
    gflua::detail::AddProperty(L, face, field.name, std::move(getter), std::make_unique<FieldSetter>(field));
  }
}

}  // namespace GF
