#pragma once
// Loaded scenes and the persistent scene ("DontDestroyOnLoad") that keeps objects across scene loads.
// There is always at least one loaded scene; the first one is an empty scene named "Untitled".

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scenix {

class GameObject;
namespace detail {
struct SceneData;
struct SceneRegistry;
}  // namespace detail

enum class LoadSceneMode { Single, Additive };

// A handle to a scene; the default handle is invalid. A handle to an unloaded scene stays comparable but
// reports isLoaded() false and has no roots.
class Scene {
 public:
  Scene() = default;
  explicit Scene(std::shared_ptr<detail::SceneData> data) : data_(std::move(data)) {}

  bool IsValid() const { return data_ != nullptr; }
  bool isLoaded() const;
  // The scene that keeps objects across scene loads ("DontDestroyOnLoad").
  bool IsPersistent() const;
  int handle() const;
  const std::string& name() const;
  const std::string& path() const;
  int buildIndex() const;
  int rootCount() const;
  std::vector<std::shared_ptr<GameObject>> GetRootGameObjects() const;

  bool operator==(const Scene& other) const { return data_ == other.data_; }

  const std::shared_ptr<detail::SceneData>& data() const { return data_; }

 private:
  std::shared_ptr<detail::SceneData> data_;
};

class SceneManager {
 public:
  using SceneLoadedHandler = std::function<void(const Scene&, LoadSceneMode)>;

  // A new empty loaded scene; an invalid handle (and an error) when a loaded scene has that name.
  static Scene CreateScene(const std::string& name, const std::string& path = "", int buildIndex = -1);
  static Scene GetActiveScene();
  static bool SetActiveScene(const Scene& scene);
  // Destroys the scene's objects (running their hooks) and unloads it. The last loaded scene and the
  // persistent scene cannot be unloaded. When the active scene goes, the first remaining one becomes active.
  static bool UnloadScene(const Scene& scene);
  // Loaded scenes, not counting the persistent one.
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(const std::string& name);
  static Scene GetSceneByPath(const std::string& path);
  static Scene persistentScene();
  // Moves a root game object (with its children) to another loaded scene.
  static bool MoveGameObjectToScene(const std::shared_ptr<GameObject>& gameObject, const Scene& scene);

  // Subscribers to "a scene has been loaded"; the scene loader calls NotifySceneLoaded.
  static int AddSceneLoaded(SceneLoadedHandler handler);
  static void RemoveSceneLoaded(int id);
  static void NotifySceneLoaded(const Scene& scene, LoadSceneMode mode);

  // Every live game object, loaded scenes in order and then the persistent scene, parents before children;
  // stops when `visit` returns false. Inactive objects (and their subtrees) are skipped unless asked for.
  static void VisitGameObjects(const std::function<bool(GameObject&)>& visit, bool includeInactive);
};

}  // namespace scenix
