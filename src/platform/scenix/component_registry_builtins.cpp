#include "scenix/component_registry_builtins.h"

#include "scenix/component_registry.h"

namespace scenix::detail {

void RegisterBuiltinComponents() {
  ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace scenix::detail
