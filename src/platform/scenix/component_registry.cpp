/*
 * Keeps the registered component types and finds them by registered name, by C++ type or by the
 * class name scripts use. The `types` map owns the entries and the two other indexes point into
 * it, so registering a name again must first drop the pointers its old entry left there. Inherited
 * fields are not copied: lookups climb from a type to its base through the same table.
 */
#include "scenix/component_registry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace scenix {
namespace {

struct ComponentTypeTable {
  // Map nodes keep their address as entries are added, which the indexes below and the builders
  // rely on.
  std::map<std::string, ComponentType, std::less<>> types;
  std::unordered_map<std::type_index, const ComponentType*> byType;
  // Class names that differ from the registered ones.
  std::map<std::string, const ComponentType*, std::less<>> byLuaName;
};

ComponentTypeTable& RegisteredTypes() {
  static ComponentTypeTable registry;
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
    case FieldKind::Quaternion:
      return "Quaternion";
    case FieldKind::Color:
      return "Color";
    case FieldKind::Object:
      return "object";
    case FieldKind::Vector2List:
      return "list of Vector2";
    case FieldKind::Vector3List:
      return "list of Vector3";
  }
  return "unknown";
}

// Resolved at each call, so a base may be registered after its derived types. Component's
// typeid(void) matches no entry, which ends the climb.
const ComponentType* ComponentType::base() const { return ComponentRegistry::Find(baseType); }

const FieldInfo* ComponentType::FindField(std::string_view field) const {
  // Nearest type first, so a field hides one of the same name in a base.
  for (const ComponentType* type = this; type; type = type->base()) {
    auto it = std::find_if(type->fields.begin(), type->fields.end(), [&](const FieldInfo& f) { return f.name == field; });
    if (it != type->fields.end()) return &*it;
  }
  return nullptr;
}

std::vector<const FieldInfo*> ComponentType::AllFields() const {
  std::vector<const ComponentType*> chain;
  for (const ComponentType* type = this; type; type = type->base()) chain.push_back(type);
  std::vector<const FieldInfo*> all;
  // The chain runs from derived to base, so it is read backwards: for B derived from A, A's fields
  // come first. A name declared in both appears twice.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const FieldInfo& field : (*it)->fields) all.push_back(&field);
  }
  return all;
}

namespace detail {

ComponentType& AddComponentType(ComponentType type) {
  ComponentTypeTable& registry = RegisteredTypes();
  // Copied first, because the call below moves the whole type away.
  std::string name = type.name;
  // Replacing assigns into the existing node, so pointers to the entry stay valid, but its old
  // fields are gone.
  ComponentType* entry = &registry.types.insert_or_assign(std::move(name), std::move(type)).first->second;
  // A replaced entry may have had another C++ type or class name.
  std::erase_if(registry.byType, [entry](const auto& byType) { return byType.second == entry; });
  std::erase_if(registry.byLuaName, [entry](const auto& byName) { return byName.second == entry; });
  registry.byType[entry->type] = entry;
  return *entry;
}

void SetLuaName(ComponentType& type, std::string name) {
  ComponentTypeTable& registry = RegisteredTypes();
  type.luaName = std::move(name);
  // Matched by entry, not by name, since the old name has just been overwritten.
  std::erase_if(registry.byLuaName, [&](const auto& entry) { return entry.second == &type; });
  if (type.luaName != type.name) registry.byLuaName[type.luaName] = &type;
}

}  // namespace detail

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  ComponentTypeTable& registry = RegisteredTypes();
  // A registered name wins over another type's equal class name.
  if (auto it = registry.types.find(name); it != registry.types.end()) return &it->second;
  auto it = registry.byLuaName.find(name);
  return it == registry.byLuaName.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(const Component& component) { return Find(std::type_index(typeid(component))); }

const ComponentType* ComponentRegistry::Find(std::type_index type) {
  ComponentTypeTable& registry = RegisteredTypes();
  auto it = registry.byType.find(type);
  return it == registry.byType.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() {
  std::vector<std::string> names;
  for (const auto& [name, entry] : RegisteredTypes().types) names.push_back(name);
  return names;
}

}  // namespace scenix
