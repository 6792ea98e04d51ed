#pragma once
// The engine's own component types that templates and scenes can name. Each registers its fields with
// the component registry on first use of the registry.

#include <memory>
#include <string>

#include "scenix/asset_types.h"
#include "scenix/color.h"
#include "scenix/component.h"

namespace scenix {

// Draws one sprite; the data scripts and templates set.
class SpriteRenderer final : public Component {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  bool flipX = false;
  bool flipY = false;
};

namespace detail {
void RegisterBuiltinComponents();
}

}  // namespace scenix
