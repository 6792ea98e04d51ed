/*
 * Fills the component registry with the engine's own component types. RegisterBuiltinComponents
 * calls the scene, layout and animation groups in turn, then registers Camera here with its fields
 * chained onto the builder that Register returns.
 */
#include "scenix/component_registry_builtins.h"

#include "scenix/animation.h"
#include "scenix/camera.h"
#include "scenix/component_registry.h"
#include "scenix/rect_transform.h"

namespace scenix::detail {

void RegisterBuiltinComponents() {
  RegisterSceneComponents();
  RegisterLayoutComponents();
  RegisterAnimationComponents();
  ComponentRegistry::Register<Camera>("Camera")
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth);
}

}  // namespace scenix::detail
