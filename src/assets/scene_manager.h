#pragma once
// Scene switches pass through a small loading scene: SceneManager opens it and records the wanted scene;
// the SceneLoader placed in the loading scene then starts the real load, whose progress SceneManager
// copies every frame for the scripts' progress bar.

#include <functional>
#include <memory>
#include <string>

#include "assets/resource_manager.h"
#include "assets/scene_loader_operation.h"
#include "scenix/routine.h"
#include "scenix/scene_manager.h"
#include "shell/singleton_mono.h"

namespace GF::Resource::Scenes {

class SceneManager : public SingletonMono<SceneManager> {
 public:
  using Operation = std::shared_ptr<SceneLoadOperation>;
  using SceneLookup = std::function<std::shared_ptr<scenix::SceneAsset>(const std::string& name)>;

  static constexpr const char* LoadingBundlePath = "Scenes/Loading/Loading";
  static constexpr const char* LoadingSceneName = "Loading";

  // A full collection of the Lua environment followed by its maintenance tick. The script layer
  // connects it; unset, the Lua side is skipped.
  static std::function<void()>& CollectLua();
  // Development mode: the scene of that name from the build list; null when it has none.
  static SceneLookup& BuildListScene();

  Operation CurOpration;
  float Progress = 0.0f;
  bool IsDone = false;
  std::string CurSceneName;

  Operation Load(const std::string& sceneName);
  scenix::Routine startLoadScene(std::string sceneName);
  void sceneLoaded(const scenix::Scene& scene, scenix::LoadSceneMode mode);

  // Starts the asynchronous load of the first scene in the bundle whose path contains `wanted` (the
  // first scene when none does); null with "Bundle 场景加载失败：<bundlePath>" when there is none.
  static Operation LoadFromBundle(const std::string& bundlePath, const ResourceManager::Bundle& bundle,
                                  const std::string& wanted);
  // Development mode: the asynchronous load of the build-list scene of that name, or null (with an error).
  static Operation LoadByName(const std::string& name);
  // The Lua and host collections run between the physics-step waits.
  static void CollectGarbage();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  double loadSt = 0.0;
  int loadedSubscription_ = 0;
};

}  // namespace GF::Resource::Scenes
