#pragma once
// Light switches for map scenes. MapLightControl collects, once at creation, the lights of the active
// objects under it and enables or disables them together; EditorMapControl shows or hides the game
// object of the first light under it.

#include <memory>
#include <vector>

#include "scenix/component.h"

namespace scenix {
class Light;
}

namespace GF {

class MapLightControl final : public scenix::MonoBehaviour {
 public:
  std::vector<std::shared_ptr<scenix::Light>> _lights;

  void Open();
  void Close();
  void Awake() override;
};

class EditorMapControl final : public scenix::MonoBehaviour {
 public:
  std::shared_ptr<scenix::Light> _light;

  void OpenLight();
  void CloseLight();
  void Awake() override;
};

}  // namespace GF
