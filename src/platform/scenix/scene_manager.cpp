/*
 * Implements scene handles and the operations on them over one SceneRegistry held by the engine. A
 * Scene only shares ownership of a SceneData, so its getters test for null, and a handle stays
 * usable after unloading, when the loaded flag is false. The persistent scene is kept outside the
 * loaded list: lookups by name, path or index do not find it, while VisitGameObjects adds it at
 * the end. UnloadScene and Reset leave the list non-empty with the active scene in it.
 */
#include "scenix/scene_manager.h"

#include <algorithm>
#include <exception>

#include "scenix/engine.h"
#include "scenix/game_object.h"
#include "scenix/exception_report.h"
#include "scenix/log.h"
#include "scenix/scene_data.h"

namespace scenix {
namespace {

// name() and path() return references, so an invalid handle needs a string that outlives the call.
const std::string kNoName;

detail::SceneRegistry& Registry() { return Engine::Get().scenes(); }

// Loaded scenes in order, then the persistent scene.
std::vector<std::shared_ptr<detail::SceneData>> AllScenes() {
  // A copy, so scenes created or unloaded during a walk do not disturb the caller's loop.
  auto scenes = Registry().loaded;
  scenes.push_back(Registry().persistent);
  return scenes;
}

bool IsLoadedHere(const std::shared_ptr<detail::SceneData>& data) { return data && data->loaded; }

}  // namespace

namespace detail {

void SceneData::AddRoot(std::shared_ptr<GameObject> root) { roots.Add(std::move(root)); }

void SceneData::RemoveRoot(GameObject& root) { roots.Remove(root); }

SceneRegistry::SceneRegistry() { Reset(); }

// Only builds the data; the caller decides whether it joins the loaded list. Handles count up from
// 1 and Reset does not restart them, so 0 stays free for the invalid handle.
std::shared_ptr<SceneData> SceneRegistry::Make(std::string name, std::string path, int buildIndex) {
  auto data = std::make_shared<SceneData>();
  data->handle = next_handle++;
  data->name = std::move(name);
  data->path = std::move(path);
  data->build_index = buildIndex;
  return data;
}

void SceneRegistry::TearDown() {
  // Added to the list so that one loop tears down both kinds; it is null when the constructor runs
  // the first Reset.
  if (persistent) loaded.push_back(persistent);
  for (const auto& scene : loaded) {
    // Copied, so a root that leaves the list while it is destroyed cannot break the loop.
    const auto roots = scene->roots.items();
    for (const auto& root : roots) root->DestroyNow(false);
    scene->roots.Clear();
    // Handles held elsewhere share this data and now report the scene as unloaded.
    scene->loaded = false;
  }
  loaded.clear();
  persistent.reset();
  active.reset();
  loaded_handlers.clear();
}

void SceneRegistry::Reset() {
  TearDown();
  persistent = Make("DontDestroyOnLoad", "", -1);
  persistent->persistent = true;
  active = Make("Untitled", "", -1);
  loaded.push_back(active);
}

std::shared_ptr<SceneData> ActiveSceneData() { return Registry().active; }

}  // namespace detail

bool Scene::isLoaded() const { return data_ && data_->loaded; }
bool Scene::IsPersistent() const { return data_ && data_->persistent; }
int Scene::handle() const { return data_ ? data_->handle : 0; }
const std::string& Scene::name() const { return data_ ? data_->name : kNoName; }
const std::string& Scene::path() const { return data_ ? data_->path : kNoName; }
int Scene::buildIndex() const { return data_ ? data_->build_index : -1; }
int Scene::rootCount() const { return data_ ? static_cast<int>(data_->roots.size()) : 0; }

std::vector<std::shared_ptr<GameObject>> Scene::GetRootGameObjects() const {
  return data_ ? data_->roots.items() : std::vector<std::shared_ptr<GameObject>>{};
}

Scene SceneManager::CreateScene(const std::string& name, const std::string& path, int buildIndex) {
  if (name.empty()) {
    Log::Error("CreateScene: a scene needs a name");
    return {};
  }
  // GetSceneByName compares paths too, so a name equal to a loaded scene's path is also refused.
  if (GetSceneByName(name).IsValid()) {
    Log::Error("CreateScene: a scene named \"{0}\" is already loaded", name);
    return {};
  }
  auto data = Registry().Make(name, path, buildIndex);
  Registry().loaded.push_back(data);
  return Scene(data);
}

Scene SceneManager::GetActiveScene() { return Scene(Registry().active); }

bool SceneManager::SetActiveScene(const Scene& scene) {
  // The null test inside IsLoadedHere must come first. The persistent scene counts as loaded, so
  // it needs its own test.
  if (!IsLoadedHere(scene.data()) || scene.data()->persistent) {
    Log::Error("SetActiveScene: the scene \"{0}\" is not loaded", scene.name());
    return false;
  }
  Registry().active = scene.data();
  return true;
}

bool SceneManager::UnloadScene(const Scene& scene) {
  const auto& data = scene.data();
  auto& registry = Registry();
  if (!IsLoadedHere(data) || data->persistent) {
    Log::Error("UnloadScene: the scene \"{0}\" is not a loaded scene", scene.name());
    return false;
  }
  // Refusing the last scene guarantees that loaded.front() exists after the erase below. With A
  // and B loaded and A active, unloading A makes B active.
  if (registry.loaded.size() == 1) {
    Log::Error("UnloadScene: unloading the last loaded scene \"{0}\" is not supported", scene.name());
    return false;
  }
  std::erase(registry.loaded, data);
  if (registry.active == data) registry.active = registry.loaded.front();
  // Marked unloaded first: objects created by the teardown hooks go to the active scene, not here.
  data->loaded = false;
  // Destroying a root can change the list, so the loop runs over a copy.
  const auto roots = data->roots.items();
  for (const auto& root : roots) Object::DestroyImmediate(root);
  return true;
}

int SceneManager::sceneCount() { return static_cast<int>(Registry().loaded.size()); }

Scene SceneManager::GetSceneAt(int index) {
  const auto& loaded = Registry().loaded;
  if (index < 0 || index >= static_cast<int>(loaded.size())) {
    Log::Error("GetSceneAt: index {0} is outside 0..{1}", index, static_cast<int>(loaded.size()) - 1);
    return {};
  }
  return Scene(loaded[static_cast<size_t>(index)]);
}

Scene SceneManager::GetSceneByName(const std::string& name) {
  for (const auto& data : Registry().loaded) {
    // A scene without a path is matched by name alone, so an empty search string does not hit it
    // through its path.
    if (data->name == name || (!data->path.empty() && data->path == name)) return Scene(data);
  }
  return {};
}

Scene SceneManager::GetSceneByPath(const std::string& path) {
  for (const auto& data : Registry().loaded) {
    if (data->path == path) return Scene(data);
  }
  return {};
}

Scene SceneManager::persistentScene() { return Scene(Registry().persistent); }

bool SceneManager::MoveGameObjectToScene(const std::shared_ptr<GameObject>& gameObject, const Scene& scene) {
  if (!IsAlive(gameObject) || gameObject->destroying_) {
    Log::Error("MoveGameObjectToScene: the game object is null or destroyed");
    return false;
  }
  // Root lists hold only parentless objects; adding a child would list it under both its parent
  // and the scene.
  if (gameObject->transform().parent()) {
    Log::Error("MoveGameObjectToScene: only a root game object can move, \"{0}\" has a parent", gameObject->name());
    return false;
  }
  // The persistent scene passes this test, so an object can be moved there to survive scene loads.
  if (!IsLoadedHere(scene.data())) {
    Log::Error("MoveGameObjectToScene: the scene \"{0}\" is not loaded", scene.name());
    return false;
  }
  if (gameObject->scene_ == scene.data()) return true;
  // Leaving the old list must come first: AddRoot overwrites the object's single slot number,
  // which RemoveRoot needs to find it.
  if (gameObject->scene_) gameObject->scene_->RemoveRoot(*gameObject);
  scene.data()->AddRoot(gameObject);
  gameObject->SetSceneRecursive(scene.data());
  return true;
}

int SceneManager::AddSceneLoaded(SceneLoadedHandler handler) {
  // 0 means nothing was subscribed; real ids start at 1 and are not reused, even after a Reset.
  if (!handler) return 0;
  auto& registry = Registry();
  const int id = registry.next_handler_id++;
  registry.loaded_handlers.emplace_back(id, std::move(handler));
  return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
  std::erase_if(Registry().loaded_handlers, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::NotifySceneLoaded(const Scene& scene, LoadSceneMode mode) {
  const auto handlers = Registry().loaded_handlers;  // a handler may subscribe or unsubscribe
  // Because of the copy, a handler removed during this round still runs, and one added waits for
  // the next notification.
  for (const auto& [id, handler] : handlers) {
    try {
      handler(scene, mode);
    } catch (...) {
      // Caught per handler, so one failure does not keep the others from being told.
      ReportException(std::current_exception());
    }
  }
}

void SceneManager::VisitGameObjects(const std::function<bool(GameObject&)>& visit, bool includeInactive) {
  for (const auto& scene : AllScenes()) {
    for (size_t i = 0; i < scene->roots.size(); ++i) {
      // Holds a shared pointer of its own, so the root stays in memory even if the visitor takes
      // it off the list.
      const auto root = scene->roots[i];
      if (!root->VisitSubtree(visit, includeInactive)) return;
    }
  }
}

}  // namespace scenix
