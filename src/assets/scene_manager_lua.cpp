// GF.Resource.Scenes.SceneManager: scene switches through the loading scene, reached through Inst.
//
//   local scenes = GF.Resource.Scenes.SceneManager.Inst
//   scenes:Load("Battle/Battle")
//   -- every frame: bar.value = scenes.Progress; if scenes.IsDone then ... end

#include "assets/assets_lua.h"
#include "assets/scene_manager.h"
#include "gflua/gflua.h"

namespace GF::Resource::Scenes {

// The operation for the wanted scene does not exist yet when Load returns: Load clears
// CurOpration, and SceneLoader fills it once the loading scene has started. Scripts therefore
// follow a switch through Progress and IsDone.
void BindSceneManager(gflua::Env& env) {
  env.Class<SceneLoadOperation>("SceneLoadOperation")
      .Property("progress", [](const SceneLoadOperation& op) { return op.progress(); },
          "the loading progress from 0 to 1")
      .Property("isDone", [](const SceneLoadOperation& op) { return op.isDone(); },
          "whether the scene finished loading");
  // CurOpration turns nil once the manager's Update has copied the finished state, while Progress
  // and IsDone keep their last values until the next Load resets them to 0 and false.
  env.Class<SceneManager>("GF.Resource.Scenes.SceneManager")
      .Base<scenix::MonoBehaviour>()
      .StaticProperty("Inst", [] { return SceneManager::Inst(); }, "the one scene manager")
      .Method("Load", &SceneManager::Load, "path -> SceneLoadOperation  switches to a scene over frames")
      .Field("CurOpration", &SceneManager::CurOpration, "the running scene load")
      .Field("Progress", &SceneManager::Progress, "the running load's progress from 0 to 1")
      .Field("IsDone", &SceneManager::IsDone, "whether no scene load is running")
      .Field("CurSceneName", &SceneManager::CurSceneName, "the name of the current scene");
}

}  // namespace GF::Resource::Scenes
