/*
 * Registers the engine's component types with ComponentRegistry, each under a string name and with
 * its parent type, from the Component root to Camera; the scene, layout and animation groups are
 * added by their own functions on the way.
 */
#include "scenix/engine_components.h"

#include "scenix/camera.h"
#include "scenix/component_registry.h"
#include "scenix/renderer.h"
#include "scenix/transform.h"

namespace scenix {

void RegisterEngineComponents() {
  // The root of the chain: void stands for no parent.
  ComponentRegistry::RegisterBase<Component, void>("Component");
  // A getter and setter pair rather than a plain field, so that a write by name goes through
  // set_enabled() instead of only changing a stored flag.
  ComponentRegistry::RegisterBase<Behaviour, Component>("Behaviour")
      .Property(
          "enabled", [](const Behaviour& b) { return b.enabled(); }, [](Behaviour& b, bool on) { b.set_enabled(on); },
          "whether the component runs");
  ComponentRegistry::RegisterBase<MonoBehaviour, Behaviour>("MonoBehaviour");
  ComponentRegistry::RegisterBase<Renderer, Behaviour>("Renderer")
      .Field("sharedMaterial", &Renderer::sharedMaterial, "the shared material")
      .Field("sortingOrder", &Renderer::sortingOrder, "the order within the sorting layer")
      .Field("sortingLayerName", &Renderer::sortingLayerName, "the sorting layer's name");
  // Every game object is made with exactly one.
  ComponentRegistry::RegisterHostMade<Transform, Component>("Transform");
  detail::RegisterSceneComponents();
  detail::RegisterLayoutComponents();
  detail::RegisterAnimationComponents();
  // The parent is MonoBehaviour, unlike Renderer, which sits directly under Behaviour.
  ComponentRegistry::Register<Camera, MonoBehaviour>("Camera")
      .Field("orthographic", &Camera::orthographic, "whether the projection is orthographic")
      .Field("orthographicSize", &Camera::orthographicSize, "half the view's height (orthographic)")
      .Field("fieldOfView", &Camera::fieldOfView, "the vertical field of view in degrees")
      .Field("nearClipPlane", &Camera::nearClipPlane, "the near clipping plane")
      .Field("farClipPlane", &Camera::farClipPlane, "the far clipping plane")
      .Field("depth", &Camera::depth, "the drawing order among cameras");
}

}  // namespace scenix
