/*
 * Switches the lights found below a map object at Awake, either through each light's enabled flag
 * or through the active state of the one light's whole object.
 */
#include "battlefield/map_light_control.h"

#include "scenix/game_object.h"
#include "scenix/light.h"

namespace GF {
namespace {

void SetAll(const std::vector<std::shared_ptr<scenix::Light>>& lights, bool on) {
  for (const auto& light : lights) {
    // The list can outlive its lights, so destroyed ones are skipped.
    if (scenix::IsAlive(light)) light->set_enabled(on);
  }
}

}  // namespace

// The list is not refreshed after this, so lights added or activated later are not switched by
// Open and Close.
void MapLightControl::Awake() { _lights = gameObject().GetComponentsInChildren<scenix::Light>(false); }

void MapLightControl::Open() { SetAll(_lights, true); }

void MapLightControl::Close() { SetAll(_lights, false); }

void EditorMapControl::Awake() { _light = gameObject().GetComponentInChildren<scenix::Light>(false); }

void EditorMapControl::OpenLight() {
  if (scenix::IsAlive(_light)) _light->gameObject().SetActive(true);
}

void EditorMapControl::CloseLight() {
  if (scenix::IsAlive(_light)) _light->gameObject().SetActive(false);
}

}  // namespace GF
