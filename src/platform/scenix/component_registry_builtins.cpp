#include "scenix/component_registry_builtins.h"

#include "scenix/component_registry.h"

namespace scenix::detail {

void RegisterBuiltinComponents() { RegisterSceneComponents(); }

}  // namespace scenix::detail
