#pragma once
// The engine's own component types that templates and scenes can name. Each registers its fields with
// the component registry on first use of the registry.

#include "scenix/renderer.h"

namespace scenix::detail {

void RegisterBuiltinComponents();
// Renderers, particle systems, lights, text meshes and animators (component_registry_scene.cpp).
void RegisterSceneComponents();

}  // namespace scenix::detail
