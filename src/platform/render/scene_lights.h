#pragma once
// The scene's lights as the drawer applies them: a tint for each point of the world. A scene without
// lights is shown unlit (white); with lights, what none reaches keeps a dim ambient share.

#include <vector>

#include "scenix/color.h"
#include "scenix/vector.h"

namespace render {

struct LightSample {
  int type = 0;  // a scenix::LightType
  scenix::Vector3 position;
  scenix::Color color;
  float intensity = 1;
  float range = 10;
};

class SceneLights {
 public:
  static constexpr float kAmbient = 0.25f;

  void Add(const LightSample& light) { lights_.push_back(light); }
  scenix::Color TintAt(const scenix::Vector3& position) const;

 private:
  std::vector<LightSample> lights_;
};

}  // namespace render
