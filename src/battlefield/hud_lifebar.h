#pragma once
// HUDLifebar: a unit's health and shield bars. The bars scale along x with the percent; the health bar
// takes the colour of the last step of colorValue whose threshold the percent reaches.

#include <memory>
#include <vector>

#include "scenix/color.h"
#include "scenix/component.h"
#include "scenix/vector.h"

namespace scenix {
class SpriteRenderer;
class Transform;
}  // namespace scenix

namespace GF {

// One colour step: at or above Value (a percent in 0..1) the bar shows Color.
struct StructData {
  float Value = 0;
  scenix::Color Color;
};

class HUDLifebar final : public scenix::MonoBehaviour {
 public:
  std::shared_ptr<scenix::SpriteRenderer> hp;
  std::shared_ptr<scenix::SpriteRenderer> shield;
  scenix::Vector2 scaleDef{1, 1};
  scenix::Vector3 posOffset;
  std::vector<StructData> colorValue;

  // Re-parents the bar (keeping its world position when asked), then puts it at posOffset in the world.
  void SetParent(const std::shared_ptr<scenix::Transform>& parent, bool worldPositionStays);
  void OnHealthChanged(float healthPercent);
  // Scales the shield bar; the health bar's colour then follows the steps whose threshold is at least
  // the shield percent (the last such step wins).
  void OnShieldChanged(float percent);
};

}  // namespace GF
