#pragma once
// What a scene handle points at; shared by the scene manager and the game objects (engine-internal).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scenix/scene_manager.h"
#include "scenix/sibling_list.h"

namespace scenix {
class GameObject;
}

namespace scenix::detail {

struct SceneData {
  int handle = 0;
  std::string name;
  std::string path;
  int build_index = -1;
  bool loaded = true;
  bool persistent = false;
  SiblingList roots;

  void AddRoot(std::shared_ptr<GameObject> root);
  void RemoveRoot(GameObject& root);
};

// Every scene of the engine (owned by the Engine).
struct SceneRegistry {
  std::vector<std::shared_ptr<SceneData>> loaded;
  std::shared_ptr<SceneData> persistent;
  std::shared_ptr<SceneData> active;
  std::vector<std::pair<int, SceneManager::SceneLoadedHandler>> loaded_handlers;
  int next_handle = 1;
  int next_handler_id = 1;

  SceneRegistry();
  std::shared_ptr<SceneData> Make(std::string name, std::string path, int buildIndex);
  // Tears every object down without running hooks and forgets every scene.
  void TearDown();
  // TearDown, then one empty active scene and a fresh persistent scene (engine reset).
  void Reset();
};

// The scene new game objects are created in.
std::shared_ptr<SceneData> ActiveSceneData();

}  // namespace scenix::detail
