#pragma once
// A light source as data: kind, colour, intensity, reach. Enabling and disabling it switches it.

#include "scenix/color.h"
#include "scenix/component.h"

namespace scenix {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

class Light final : public Behaviour {
 public:
  int type = static_cast<int>(LightType::Point);  // a LightType
  Color color = Color::white;
  float intensity = 1.0f;
  float range = 10.0f;
  float spotAngle = 30.0f;
  int shadows = static_cast<int>(LightShadows::None);  // a LightShadows
  int cullingMask = -1;
};

}  // namespace scenix
