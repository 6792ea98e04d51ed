#include "scenix/component_registry_builtins.h"

#include "scenix/animation.h"
#include "scenix/component_registry.h"
#include "scenix/rect_transform.h"

namespace scenix::detail {

void RegisterBuiltinComponents() {
  RegisterSceneComponents();
  RegisterLayoutComponents();
  RegisterAnimationComponents();
}

}  // namespace scenix::detail
