#include "assets/scene_manager.h"

#include <utility>

#include "scenix/log.h"
#include "scenix/time.h"
#include "shell/global_config.h"

namespace GF::Resource::Scenes {

namespace {

// "Assets/Scenes/Battle/Battle.scene.json" reads as the scene "Battle".
std::string SceneNameOfPath(const std::string& path) {
  auto slash = path.find_last_of('/');
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  return last.substr(0, last.find('.'));
}

}  // namespace

std::function<void()>& SceneManager::CollectLua() {
  static std::function<void()> collect;
  return collect;
}

SceneManager::SceneLookup& SceneManager::BuildListScene() {
  static SceneLookup lookup;
  return lookup;
}

void SceneManager::CollectGarbage() {
  // Host objects are reference counted and go as soon as the last holder lets go, so the host side has
  // nothing left to collect once the Lua references are released.
  if (CollectLua()) CollectLua()();
}

void SceneManager::Awake() {
  loadedSubscription_ = scenix::SceneManager::AddSceneLoaded(
      [this](const scenix::Scene& scene, scenix::LoadSceneMode mode) { sceneLoaded(scene, mode); });
}

void SceneManager::OnDestroy() {
  scenix::SceneManager::RemoveSceneLoaded(loadedSubscription_);
  loadedSubscription_ = 0;
  // Only the live instance empties the singleton slot; a stray second component going away must not.
  if (ExistInstance() && Inst().get() == this) Clear();
}

void SceneManager::Update() {
  if (!CurOpration) return;
  Progress = CurOpration->progress();
  IsDone = CurOpration->isDone();
  if (IsDone) CurOpration.reset();
}

SceneManager::Operation SceneManager::Load(const std::string& sceneName) {
  Progress = 0.0f;
  IsDone = false;
  CurOpration.reset();
  CurSceneName = sceneName;
  StartCoroutine(startLoadScene(sceneName));
  return CurOpration;
}

scenix::Routine SceneManager::startLoadScene(std::string /*sceneName*/) {
  CollectGarbage();
  co_yield scenix::Wait::FixedUpdate();
  co_yield scenix::Wait::FixedUpdate();
  CollectGarbage();
  scenix::Log::Info("开始加载场景：{0}", LoadingBundlePath);
  loadSt = scenix::Time::realtimeSinceStartupAsDouble();
  // The loading scene's own operation is not tracked: IsDone speaks for the wanted scene only.
  if (GlobalConfig::IsUsedBundle)
    LoadFromBundle(LoadingBundlePath, ResourceManager::Load(LoadingBundlePath, false), "");
  else
    LoadByName(LoadingSceneName);
  co_yield scenix::Wait::NextFrame();
}

void SceneManager::sceneLoaded(const scenix::Scene& scene, scenix::LoadSceneMode /*mode*/) {
  scenix::Log::Info("场景加载成功! : {0},耗时：{1}", scene.name(),
                    scenix::Time::realtimeSinceStartupAsDouble() - loadSt);
}

SceneManager::Operation SceneManager::LoadFromBundle(const std::string& bundlePath,
                                                     const ResourceManager::Bundle& bundle,
                                                     const std::string& wanted) {
  auto paths = bundle ? bundle->GetAllScenePaths() : std::vector<std::string>{};
  if (paths.empty()) {
    scenix::Log::Error("Bundle 场景加载失败：{0}", bundlePath);
    return nullptr;
  }
  std::string chosen = paths.front();
  for (const auto& path : paths) {
    if (path.find(wanted) != std::string::npos) {
      chosen = path;
      break;
    }
  }
  auto asset = bundle->LoadScene(chosen);
  if (!asset) {
    scenix::Log::Error("Bundle 场景加载失败：{0}", bundlePath);
    return nullptr;
  }
  return SceneLoadOperation::Start(SceneNameOfPath(chosen), chosen, std::move(asset));
}

SceneManager::Operation SceneManager::LoadByName(const std::string& name) {
  auto asset = BuildListScene() ? BuildListScene()(name) : nullptr;
  if (!asset) {
    scenix::Log::Error("Scene '{0}' couldn't be loaded because it has not been added to the build settings", name);
    return nullptr;
  }
  return SceneLoadOperation::Start(name, name, std::move(asset));
}

}  // namespace GF::Resource::Scenes
