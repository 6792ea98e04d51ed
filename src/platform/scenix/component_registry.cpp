/*
 * Holds the component types in one process-wide map keyed by name. Lookups and registrations both
 * go through Types(), which adds the built-in types on first access. Find hands out pointers into
 * the map, and registering a name again replaces that entry's contents in place.
 */
#include "scenix/component_registry.h"

#include <algorithm>
#include <map>

#include "scenix/component_registry_builtins.h"

namespace scenix {
namespace {

struct Registry {
  // std::less<> allows lookup by string_view without building a string. Map nodes do not move, so
  // pointers to entries survive later insertions.
  std::map<std::string, ComponentType, std::less<>> types;
  bool builtins = false;
};

Registry& Storage() {
  static Registry registry;
  return registry;
}

// Built-in types register on first use, so an empty registry never answers a lookup.
Registry& Types() {
  Registry& registry = Storage();
  if (!registry.builtins) {
    // Set before registering, because AddComponentType calls Types() again and would otherwise
    // recurse without end.
    registry.builtins = true;
    detail::RegisterBuiltinComponents();
  }
  return registry;
}

}  // namespace

const char* FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool:
      return "bool";
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::String:
      return "string";
    case FieldKind::Vector2:
      return "Vector2";
    case FieldKind::Vector3:
      return "Vector3";
    case FieldKind::Color:
      return "Color";
    case FieldKind::Object:
      return "object";
    case FieldKind::Vector2List:
      return "list of Vector2";
    case FieldKind::Vector3List:
      return "list of Vector3";
  }
  // Reached by a value outside the enumerators.
  return "unknown";
}

// The pointer refers into the fields vector, so adding a field may invalidate it.
const FieldInfo* ComponentType::FindField(std::string_view field) const {
  auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == field; });
  return it == fields.end() ? nullptr : &*it;
}

namespace detail {

void AddComponentType(ComponentType type) {
  Registry& registry = Types();
  // Copied because type, its name included, is moved into the entry.
  std::string name = type.name;
  registry.types.insert_or_assign(std::move(name), std::move(type));
}

ComponentType* MutableComponentType(std::string_view name) {
  Registry& registry = Types();
  auto it = registry.types.find(name);
  return it == registry.types.end() ? nullptr : &it->second;
}

}  // namespace detail

const ComponentType* ComponentRegistry::Find(std::string_view name) { return detail::MutableComponentType(name); }

// Matches the exact dynamic type: an unregistered subclass of a registered type gives null. If one
// type is registered under two names, the first in sorted order is returned.
const ComponentType* ComponentRegistry::Find(const Component& component) {
  const std::type_index type(typeid(component));
  for (const auto& [name, entry] : Types().types) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

std::vector<std::string> ComponentRegistry::TypeNames() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : Types().types) names.push_back(name);
  return names;
}

}  // namespace scenix
