#include "assets/assets_components.h"

#include "assets/scene_loader.h"
#include "scenix/component_registry.h"

namespace GF::Resource {

void RegisterAssetsComponents() {
  using scenix::ComponentRegistry;
  ComponentRegistry::Register<Scenes::SceneLoader, scenix::MonoBehaviour>("SceneLoader");
}

}  // namespace GF::Resource
