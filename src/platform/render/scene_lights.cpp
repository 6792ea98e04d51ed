/*
 * Adds up the ambient share and what each light contributes at a point, capping each channel at 1.
 */
#include "render/scene_lights.h"

#include <algorithm>

#include "scenix/light.h"

namespace render {

scenix::Color SceneLights::TintAt(const scenix::Vector3& position) const {
  if (lights_.empty()) return scenix::Color::white;
  float r = kAmbient, g = kAmbient, b = kAmbient;
  for (const LightSample& light : lights_) {
    float reach = light.intensity;
    if (light.type != static_cast<int>(scenix::LightType::Directional)) {
      const float distance = scenix::Vector3::Distance(position, light.position);
      // Falls off linearly: 4 units away with range 10 leaves 0.6 of the intensity. A range of
      // zero or less lights nothing.
      reach *= light.range > 0 ? std::max(0.0f, 1.0f - distance / light.range) : 0.0f;
    }
    r += light.color.r * reach;
    g += light.color.g * reach;
    b += light.color.b * reach;
  }
  return {std::min(r, 1.0f), std::min(g, 1.0f), std::min(b, 1.0f), 1.0f};
}

}  // namespace render
