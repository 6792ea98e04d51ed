/*
 * Resolves a type name against the registry first and a fixed table of base classes second, so a
 * registered type wins over a base of the same name.
 */
#include "scenix/component_lookup.h"

#include <type_traits>
#include <typeindex>

#include "scenix/renderer.h"
#include "scenix/transform.h"

namespace scenix {
namespace {

// Builds an entry with a null add and no fields, good for matching through isInstance; test add
// before calling it, since an empty std::function throws.
template <class T>
ComponentType LookupOnly(const char* name) {
  return ComponentType{name, std::type_index(typeid(T)), nullptr,
                       [](const Component& c) {
                         if constexpr (std::is_same_v<T, Component>) {
                           return true;
                         } else {
                           return dynamic_cast<const T*>(&c) != nullptr;
                         }
                       },
                       {}};
}

const ComponentType* FindBaseType(std::string_view name) {
  // Built once on the first call and kept for the program's life, so returned pointers stay valid.
  static const ComponentType kBases[] = {LookupOnly<Component>("Component"), LookupOnly<Behaviour>("Behaviour"),
                                         LookupOnly<MonoBehaviour>("MonoBehaviour"), LookupOnly<Renderer>("Renderer"),
                                         LookupOnly<Transform>("Transform")};
  for (const ComponentType& type : kBases) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

}  // namespace

const ComponentType* FindComponentType(std::string_view name) {
  const ComponentType* found = ComponentRegistry::Find(name);
  return found ? found : FindBaseType(name);
}

}  // namespace scenix
