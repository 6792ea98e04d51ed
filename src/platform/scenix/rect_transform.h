#pragma once
// Layout transforms as data: where a UI-style object sits in its parent's rectangle. The engine's layout
// transform replaces the transform; here it is a component beside the one transform, and the helpers
// that treat "a transform" treat both alike. Headless, nothing computes rectangles from these values;
// scripts and templates set them and read them back.

#include "scenix/component.h"
#include "scenix/vector.h"

namespace scenix {

class RectTransform final : public Component {
 public:
  Vector2 anchoredPosition;                    // the pivot's offset from the anchors' reference point
  Vector2 anchorMin = Vector2(0.5f, 0.5f);    // normalised in the parent's rectangle
  Vector2 anchorMax = Vector2(0.5f, 0.5f);
  Vector2 pivot = Vector2(0.5f, 0.5f);        // normalised in its own rectangle
  Vector2 sizeDelta = Vector2(100.0f, 100.0f);  // the size beyond the anchors' distance
};

}  // namespace scenix
