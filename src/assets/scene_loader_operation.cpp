#include "assets/scene_loader_operation.h"

#include <utility>
#include <vector>

#include "scenix/engine.h"
#include "scenix/scene_manager.h"

namespace GF::Resource::Scenes {

namespace {

constexpr float kReadProgress = 0.9f;

std::vector<scenix::Scene> LoadedScenes() {
  std::vector<scenix::Scene> scenes;
  for (int i = 0; i < scenix::SceneManager::sceneCount(); ++i) scenes.push_back(scenix::SceneManager::GetSceneAt(i));
  return scenes;
}

// A loaded scene name that nothing else uses, so the old scenes (one of which may carry the new scene's
// name) can all go before the new one is created.
std::string FreeSceneName() {
  std::string name = "SceneLoad";
  while (scenix::SceneManager::GetSceneByName(name).IsValid()) name += "_";
  return name;
}

}  // namespace

std::shared_ptr<SceneLoadOperation> SceneLoadOperation::Start(std::string name, std::string path,
                                                              std::shared_ptr<scenix::SceneAsset> asset) {
  std::shared_ptr<SceneLoadOperation> op(new SceneLoadOperation(std::move(name), std::move(path), std::move(asset)));
  // The load runs to its end whether or not anyone keeps the operation; the hook holds it till then.
  op->hook_ = scenix::Engine::Get().AddFrameService([op] { op->Advance(); });
  return op;
}

SceneLoadOperation::SceneLoadOperation(std::string name, std::string path, std::shared_ptr<scenix::SceneAsset> asset)
    : name_(std::move(name)), path_(std::move(path)), asset_(std::move(asset)) {}

void SceneLoadOperation::Advance() {
  if (done_) return;
  if (progress_ < kReadProgress) {
    progress_ = kReadProgress;
    return;
  }
  Activate();
}

void SceneLoadOperation::Activate() {
  scenix::Engine::Get().RemoveFrameHook(hook_);
  hook_ = 0;
  auto old = LoadedScenes();
  auto bridge = scenix::SceneManager::CreateScene(FreeSceneName());
  scenix::SceneManager::SetActiveScene(bridge);
  for (const auto& scene : old) scenix::SceneManager::UnloadScene(scene);
  auto scene = scenix::SceneManager::CreateScene(name_, path_);
  scenix::SceneManager::SetActiveScene(scene);
  scenix::SceneManager::UnloadScene(bridge);
  scenix::InstantiateScene(*asset_);
  progress_ = 1.0f;
  done_ = true;
  asset_.reset();
  scenix::SceneManager::NotifySceneLoaded(scene, scenix::LoadSceneMode::Single);
}

}  // namespace GF::Resource::Scenes
