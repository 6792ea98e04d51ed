#include "scenix/engine_components.h"

#include "scenix/camera.h"
#include "scenix/component_registry.h"
#include "scenix/renderer.h"
#include "scenix/transform.h"

namespace scenix {

void RegisterEngineComponents() {
  ComponentRegistry::RegisterBase<Component, void>("Component");
  ComponentRegistry::RegisterBase<Behaviour, Component>("Behaviour")
      .Property(
          "enabled", [](const Behaviour& b) { return b.enabled(); }, [](Behaviour& b, bool on) { b.set_enabled(on); });
  ComponentRegistry::RegisterBase<MonoBehaviour, Behaviour>("MonoBehaviour");
  ComponentRegistry::RegisterBase<Renderer, MonoBehaviour>("Renderer");
  // Every game object is made with exactly one.
  ComponentRegistry::RegisterHostMade<Transform, Component>("Transform");
  detail::RegisterSceneComponents();
  detail::RegisterLayoutComponents();
  detail::RegisterAnimationComponents();
  ComponentRegistry::Register<Camera, MonoBehaviour>("Camera")
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("depth", &Camera::depth);
}

}  // namespace scenix
