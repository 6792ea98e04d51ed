#pragma once
// The Lua-side faces of a bound class: instance and class-table field access and construction.
// Internal to the class registry.

#include <memory>
#include <string>

#include "gflua/env_state.h"

namespace gflua::detail {

// __index of instances whose class (or a parent) has fields or properties; methods first.
std::unique_ptr<Callable> MakeInstanceIndex(const TypeInfo& type);
// __newindex of instances: property setters; read-only properties and unknown names raise.
std::unique_ptr<Callable> MakeInstanceNewIndex(const TypeInfo& type);
// __index / __newindex / __call of the class table: static properties, statics of parents, methods
// (Class.Method(object, ...)), constructors.
std::unique_ptr<Callable> MakeStaticIndex(const TypeInfo& type);
std::unique_ptr<Callable> MakeStaticNewIndex(const TypeInfo& type);
std::unique_ptr<Callable> MakeConstructorCall(const TypeInfo& type);
// __index of a namespace ("GF.Utils") or enumeration table: misses raise in strict environments.
std::unique_ptr<Callable> MakeNamespaceIndex(std::string name);

}  // namespace gflua::detail
