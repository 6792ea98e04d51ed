#pragma once
// The engine's own component types: the bases lookups name (Component, Behaviour, MonoBehaviour,
// Renderer), the transforms, and the scene's data components.

namespace scenix {

void RegisterEngineComponents();

namespace detail {
// Renderers, particle systems, lights, text meshes and animators (component_registry_scene.cpp).
void RegisterSceneComponents();
void RegisterLayoutComponents();
void RegisterAnimationComponents();
}  // namespace detail

}  // namespace scenix
