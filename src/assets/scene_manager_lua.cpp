// GF.Resource.Scenes.SceneManager: scene switches through the loading scene, reached through Inst.
//
// GF.Resource.Scenes.SceneManager.Inst:Load(sceneName) -> SceneLoadOperation|nil   (nil at that moment)
// .CurOpration -> SceneLoadOperation|nil   the running load of the wanted scene
// .Progress (0..1), .IsDone, .CurSceneName   copied every frame while a load runs (read/write)
// SceneLoadOperation.progress, .isDone
//
//   local scenes = GF.Resource.Scenes.SceneManager.Inst
//   scenes:Load("Battle/Battle")
//   -- every frame: bar.value = scenes.Progress; if scenes.IsDone then ... end

#include "assets/assets_lua.h"
#include "assets/scene_manager.h"
#include "gflua/gflua.h"

namespace GF::Resource::Scenes {

void BindSceneManager(gflua::Env& env) {
  env.Class<SceneLoadOperation>("SceneLoadOperation")
      .Property("progress", [](const SceneLoadOperation& op) { return op.progress(); })
      .Property("isDone", [](const SceneLoadOperation& op) { return op.isDone(); });
  env.Class<SceneManager>("GF.Resource.Scenes.SceneManager")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", [] { return SceneManager::Inst(); })
      .Method("Load", &SceneManager::Load)
      .Field("CurOpration", &SceneManager::CurOpration)
      .Field("Progress", &SceneManager::Progress)
      .Field("IsDone", &SceneManager::IsDone)
      .Field("CurSceneName", &SceneManager::CurSceneName);
}

}  // namespace GF::Resource::Scenes
