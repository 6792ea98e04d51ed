#include "scenix/component_registry_builtins.h"

#include "scenix/component_registry.h"
#include "scenix/rect_transform.h"

namespace scenix::detail {

void RegisterBuiltinComponents() {
  RegisterSceneComponents();
  RegisterLayoutComponents();
}

}  // namespace scenix::detail
