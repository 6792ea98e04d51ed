/*
 * Tells the component registry about the scene loader and the scene manager, and describes the
 * manager's readable loading state field by field.
 */
#include "assets/assets_components.h"

#include "assets/scene_loader.h"
#include "assets/scene_manager.h"
#include "scenix/component_registry.h"

namespace GF::Resource {

// Called once through RegisterComponentTypes, before any command runs.
void RegisterAssetsComponents() {
  using scenix::ComponentRegistry;
  // The registry name is short here, so the full dotted name for Lua is given separately.
  ComponentRegistry::Register<Scenes::SceneLoader, scenix::MonoBehaviour>("SceneLoader")
      .LuaName("GF.Resource.Scenes.SceneLoader");
  ComponentRegistry::RegisterHostMade<Scenes::SceneManager, scenix::MonoBehaviour>("GF.Resource.Scenes.SceneManager")
      .Field("Progress", &Scenes::SceneManager::Progress,
             "the wanted scene's loading progress from 0 to 1, copied every frame")
      .Field("IsDone", &Scenes::SceneManager::IsDone, "whether the wanted scene finished loading (false from Load on)")
      .Field("CurSceneName", &Scenes::SceneManager::CurSceneName,
             "the scene last asked for by Load, a path below \"Scenes/\"");
}

}  // namespace GF::Resource
