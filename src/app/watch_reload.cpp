#include "app/watch_reload.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "scenix/coroutine.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/scene_manager.h"
#include "script_host/lua_module.h"
#include "shell/co_util.h"
#include "shell/main.h"
#include "shell/startup_seams.h"
#include "ui/pane_manager.h"

namespace gfapp {
namespace {

struct ReloadState {
  std::string firstScene;
  bool hostObjectsKnown = false;
  std::vector<std::weak_ptr<scenix::GameObject>> hostObjects;
  bool running = false;
};

ReloadState& Reload() {
  static ReloadState state;
  return state;
}

// The root objects of every loaded scene and of the persistent one.
std::vector<std::shared_ptr<scenix::GameObject>> AllRoots() {
  std::vector<std::shared_ptr<scenix::GameObject>> roots = scenix::SceneManager::persistentScene().GetRootGameObjects();
  for (int i = 0; i < scenix::SceneManager::sceneCount(); ++i) {
    for (auto& root : scenix::SceneManager::GetSceneAt(i).GetRootGameObjects()) roots.push_back(std::move(root));
  }
  return roots;
}

bool IsHostObject(const std::shared_ptr<scenix::GameObject>& object) {
  const auto& host = Reload().hostObjects;
  return std::any_of(host.begin(), host.end(), [&](const auto& kept) { return kept.lock() == object; });
}

// Windows go first: closing one runs its module's release code, which needs the environment.
void DisposeWindows() {
  try {
    GF::Resource::UI::PaneManager::DisposeAll();
  } catch (const std::exception& e) {
    scenix::Log::Error("gfhost --watch: disposing the game's windows: {0}", e.what());
  }
  GF::Resource::UI::PaneManager::soundManagerTable = nullptr;
}

int DestroyScriptObjects() {
  int destroyed = 0;
  for (const auto& root : AllRoots()) {
    if (IsHostObject(root)) continue;
    scenix::Object::Destroy(root);
    ++destroyed;
  }
  return destroyed;
}

// The scene the run started in, loaded again if the game replaced it, as the only loaded scene.
void ReturnToTheFirstScene() {
  const std::string& name = Reload().firstScene;
  scenix::Scene first = scenix::SceneManager::GetSceneByName(name);
  if (!first.IsValid() || !first.isLoaded()) first = scenix::SceneManager::CreateScene(name);
  scenix::SceneManager::SetActiveScene(first);
  std::vector<scenix::Scene> others;
  for (int i = 0; i < scenix::SceneManager::sceneCount(); ++i) {
    if (!(scenix::SceneManager::GetSceneAt(i) == first)) others.push_back(scenix::SceneManager::GetSceneAt(i));
  }
  for (const scenix::Scene& scene : others) scenix::SceneManager::UnloadScene(scene);
}

scenix::Routine ReloadSteps(std::shared_ptr<GF::Main> main) {
  GF::LuaModule::Inst()->DisableLua();  // no hook runs into scripts that are going
  DisposeWindows();
  GF::CoUtil::StopAllCoroutines();
  const int destroyed = DestroyScriptObjects();
  // Destroyed objects are torn down at the end of the frame, and their callbacks with them.
  co_yield nullptr;
  GF::StartupSeams& seams = GF::Seams();
  if (seams.disposeLua) co_yield main->StartCoroutine(seams.disposeLua());
  ReturnToTheFirstScene();
  scenix::Log::Info("gfhost --watch: reloaded ({0} scene object(s) of the scripts destroyed, Lua closed)", destroyed);
  Reload().running = false;
  if (seams.launchLua) seams.launchLua();
}

}  // namespace

void WatchReload::Install(std::string firstScene) {
  Reload().firstScene = std::move(firstScene);
  GF::StartupSeams& seams = GF::Seams();
  seams.launchLua = [launch = std::move(seams.launchLua)] {
    ReloadState& state = Reload();
    if (!state.hostObjectsKnown) {
      for (const auto& root : AllRoots()) state.hostObjects.push_back(root);
      state.hostObjectsKnown = true;
    }
    if (launch) launch();
  };
}

void WatchReload::Start() {
  ReloadState& state = Reload();
  if (state.running) return;
  state.running = true;
  std::shared_ptr<GF::Main> main = GF::Main::Inst();
  main->StartCoroutine(ReloadSteps(main));
}

bool WatchReload::Running() { return Reload().running; }

}  // namespace gfapp
