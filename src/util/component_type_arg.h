#pragma once
// A component type as the scripts give it: the bound class ("SpriteRenderer" class table) or its name.

#include <string>

#include "gflua/gflua.h"

namespace GF::Utils {

inline std::string ComponentTypeArg(const gflua::StackValue& type) {
  return gflua::ClassNameArg(type.State(), type.Index(), "a component type");
}

}  // namespace GF::Utils
