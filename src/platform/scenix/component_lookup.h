#pragma once
// The component type a lookup names: a registered type, or one of the engine's base classes
// (Component, Behaviour, MonoBehaviour, Renderer, Transform), which lookups find but nothing adds
// (their `add` is empty).

#include <string_view>

#include "scenix/component_registry.h"

namespace scenix {

// Null for a name that is neither.
const ComponentType* FindComponentType(std::string_view name);

}  // namespace scenix
