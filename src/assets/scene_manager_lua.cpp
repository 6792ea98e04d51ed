// GF.Resource.Scenes.SceneManager: scene switches through the loading scene, reached through Inst.
//
//   local scenes = GF.Resource.Scenes.SceneManager.Inst
//   scenes:Load("Battle/Battle")
//   -- every frame: bar.value = scenes.Progress; if scenes.IsDone then ... end

#include "assets/assets_lua.h"
#include "assets/scene_loader.h"
#include "assets/scene_manager.h"
#include "gflua/gflua.h"
#include "script_host/faces/component_face.h"

namespace GF::Resource::Scenes {

// Binds the scene types into one Lua environment. The operation's class comes first, ahead of the
// manager whose Load and CurOpration hand operations to scripts.
void BindSceneManager(gflua::Env& env) {
  // Both properties are given a getter and no setter, so a script can follow a load here but is
  // offered no way to alter it.
  env.Class<SceneLoadOperation>("SceneLoadOperation")
      .Property("progress", [](const SceneLoadOperation& op) { return op.progress(); },
          "the loading progress from 0 to 1")
      .Property("isDone", [](const SceneLoadOperation& op) { return op.isDone(); },
          "whether the scene finished loading");
  // The lambda calls Inst when a script reads the property, not while the environment is being
  // bound, so binding alone does not create the manager.
  ComponentFace<SceneManager>(env)
      .StaticProperty("Inst", [] { return SceneManager::Inst(); }, "the scene manager, created on first use on a node kept across scenes")
      .Method("Load", &SceneManager::Load, "path -> SceneLoadOperation  switches to a scene (a path below \"Scenes/\") over frames, through the "
          "loading scene; answers nil at once: follow Progress and IsDone (a scene that does not open logs an "
          "error and IsDone stays false)")
      .Field("CurOpration", &SceneManager::CurOpration, "the running load of the wanted scene; nil before it starts and once it is done");
  // The loader gets a face with no members of its own added here.
  ComponentFace<SceneLoader>(env);
}

}  // namespace GF::Resource::Scenes
