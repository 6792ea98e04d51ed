/*
 * Starts the wanted scene by one of two routes: at once from the build list, or, when IsUsedBundle
 * is set, after LoadAsync has opened the scene's bundle. Either way the operation lands in the
 * manager's CurOpration, which its Update polls for progress.
 */
#include "assets/scene_loader.h"

#include <memory>

#include "assets/resource_manager.h"
#include "assets/scene_manager.h"
#include "scenix/log.h"
#include "scenix/resources.h"
#include "shell/global_config.h"

namespace GF::Resource::Scenes {

void SceneLoader::Start() {
  scenix::Resources::UnloadUnusedAssets();
  SceneManager::CollectGarbage();
  auto manager = SceneManager::Inst();
  const std::string name = manager->CurSceneName;
  const std::string bundlePath = "Scenes/" + name;
  scenix::Log::Info("开始加载场景：{0}", bundlePath);
  if (!GlobalConfig::IsUsedBundle) {
    auto slash = name.find_last_of('/');
    // The build list is asked for the last segment only: "Battle/Arena" is looked up as "Arena".
    manager->CurOpration = SceneManager::LoadByName(slash == std::string::npos ? name : name.substr(slash + 1));
    return;
  }
  // The bundle arrives over frames and the manager may be gone by then, so the callback holds it
  // weakly. The scene load still starts; only the hand-over is skipped.
  std::weak_ptr<SceneManager> weak = manager;
  ResourceManager::LoadAsync(bundlePath, [weak, bundlePath, name](const ResourceManager::Bundle& bundle) {
    auto op = SceneManager::LoadFromBundle(bundlePath, bundle, name);
    if (auto live = weak.lock(); live && scenix::IsAlive(live)) live->CurOpration = op;
  });
}

}  // namespace GF::Resource::Scenes
