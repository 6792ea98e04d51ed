#pragma once
// GF.Utils.ScenixUtils: short, null-tolerant access for the scripts to engine services that would
// otherwise take several steps: clean-up with timing logs, quitting, player data, a small private file
// store ("CustomData"), child and sibling lookup by path, layers and tags over a hierarchy, type tests.
// All static.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "physics/raycast_hit.h"
#include "scenix/component_registry.h"
#include "scenix/geometry.h"
#include "scenix/game_object.h"
#include "scenix/transform.h"

namespace GF::Utils {

class ScenixUtils {
 public:
  ScenixUtils() = delete;

  // The custom-data folder: the persistent data directory + "/CustomData", fixed at first use.
  static std::string& CustomDataPath();

  static void MonoGc();
  static void ResourcesUnloadUnusedAssets();
  static void QuitGame();

  static void CleanPlayerData();
  static std::string GetPlayerData(const std::string& key, const std::string& defaultValue);
  static void SetPlayerData(const std::string& key, const std::string& value);

  // Keys name one file of the store: a plain file name (GF::ArgumentError for "", "." , "..", a path
  // separator or a NUL byte), so no key reaches outside the folder.
  // The file's bytes, or defaultValue's; GF::ArgumentError when both are missing.
  static std::string GetCustomData(const std::string& key, const std::optional<std::string>& defaultValue);
  // Nothing for a null value; otherwise replaces the file with the bytes.
  static void SetCustomData(const std::string& key, const std::optional<std::string>& value);
  // Nothing for a null value; otherwise appends "\n" and the value (a new file starts with the newline).
  static void AppendAllText(const std::string& key, const std::optional<std::string>& value);

  // The nearest 3D hit of a ray of unlimited length on the default layers; a record whose collider is
  // null and distance 0 when nothing is hit.
  static scenix::RaycastHit RaycastLine(const scenix::Vector3& worldPosition, const scenix::Vector3& direction);
  static scenix::RaycastHit PhysicsRaycast(const scenix::Ray& ray);

  // The component of the registered type on the descendant at `subnode`; null when go or the descendant
  // is missing, or the type is unknown (logged).
  static std::shared_ptr<scenix::Component> Get(const scenix::GameObject* go, const std::string& subnode,
                                                const std::string& typeName);
  // From a component: its arguments are not tested, and a path that finds nothing is GF::ArgumentError.
  static std::shared_ptr<scenix::Component> Get(const scenix::Component& go, const std::string& subnode,
                                                const std::string& typeName);
  // Destroys every component of that type on go and adds a fresh one; null for a missing go.
  static std::shared_ptr<scenix::Component> Add(scenix::GameObject* go, const std::string& typeName);
  static std::shared_ptr<scenix::Component> TryAddComponent(scenix::GameObject& go, const std::string& typeName);

  static std::shared_ptr<scenix::GameObject> Child(const scenix::Transform* go, const std::string& subnode);
  // Below go's parent: a sibling (go itself by its own name) or its descendant; null for a root.
  static std::shared_ptr<scenix::GameObject> Peer(const scenix::Transform* go, const std::string& subnode);
  // Destroys the game object of every child, from the last to the first (at the end of the frame).
  static void ClearChild(const scenix::Transform* go);
  static void SetObjLayer(scenix::GameObject* obj, int layer);
  static int GetLayerBynNames(const std::vector<std::string>& names);
  static void SetObjTag(scenix::GameObject* obj, const std::string& tag);
  static void NormalizeTransform(scenix::Transform& transform);

  // The component type of that name (registered, or an engine base class such as Renderer); null, with
  // the error logged, for an unknown one. Add and TryAddComponent refuse base classes (GF::ArgumentError).
  static const scenix::ComponentType* FindType(const std::string& typeName, const char* caller);
  // The first live component of that type on go (the type itself or one derived from it).
  static std::shared_ptr<scenix::Component> FirstOf(const scenix::GameObject& go, const scenix::ComponentType& type);
  // Every live component of that type in go and its descendants, depth first.
  static std::vector<std::shared_ptr<scenix::Component>> AllInChildren(scenix::GameObject& go,
                                                                      const scenix::ComponentType& type,
                                                                      bool includeInactive);
};

}  // namespace GF::Utils
