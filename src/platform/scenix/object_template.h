#pragma once
// Object templates and scenes: node trees (name, tag, layer, active flag, local transform, components,
// children) read from JSON, and their instantiation into live game objects.
//
// A node in JSON (every key optional):
//   { "name": "Hero", "tag": "Player", "layer": 0, "active": true,
//     "transform": { "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1] },
//     "components": [ { "type": "SpriteRenderer",
//                       "fields": { "sprite": { "asset": "Atlas/Common", "sprite": "hero" },
//                                   "sortingOrder": 2 } } ],
//     "children": [ ... ] }
// "rotation" holds Euler angles in degrees. Field values: true/false, numbers, strings, [x, y] and
// [x, y, z] vectors, [r, g, b] or [r, g, b, a] colours, lists of points ([[x, y, z], ...]), null, and
// asset references { "asset": "<asset path>" } with an optional "sprite" naming a sprite of that atlas.
// A scene: { "name": "Battle", "roots": [ node, ... ] }.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenix/component_registry.h"
#include "scenix/game_object.h"
#include "scenix/object.h"
#include "scenix/vector.h"

namespace scenix {

// A reference from a template to an asset, by lowercased asset path (and a sprite of that atlas).
struct AssetRef {
  std::string asset;
  std::string sprite;
  bool operator==(const AssetRef&) const = default;
};

struct TemplateComponent {
  std::string type;
  nlohmann::json fields = nlohmann::json::object();
};

struct TemplateNode {
  std::string name;  // empty: the template's own name for a root, "GameObject" below it
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector3 position;
  Vector3 eulerAngles;
  Vector3 scale{1, 1, 1};
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

class ObjectTemplate final : public Object {
 public:
  explicit ObjectTemplate(TemplateNode root) : root(std::move(root)) {}
  TemplateNode root;
};

class SceneAsset final : public Object {
 public:
  explicit SceneAsset(std::vector<TemplateNode> roots) : roots(std::move(roots)) {}
  std::vector<TemplateNode> roots;
};

// Raises AssetFormatError naming the offending key.
TemplateNode ParseTemplateNode(const nlohmann::json& json);
std::vector<TemplateNode> ParseSceneRoots(const nlohmann::json& json);
// Every { "asset": ... } object anywhere in the document, in document order.
std::vector<AssetRef> CollectAssetRefs(const nlohmann::json& json);

// A field value as written in a template; false when the JSON does not have the field kind's form.
// Asset references are resolved (ResolveAssetRef) only when `resolve` is set, else they read as null.
bool FieldValueFromJson(FieldKind kind, const nlohmann::json& value, bool resolve, FieldValue& out);
// Problems that would stop a node tree from instantiating as written: unknown component types, unknown
// fields, values of the wrong form. Each message names the node.
void CheckTemplateNode(const TemplateNode& node, std::vector<std::string>& problems);

// Finds the object an asset reference names; null when it cannot.
using AssetResolver = std::function<std::shared_ptr<Object>(const AssetRef&)>;
// The resolver instantiation uses; unset, references resolve against the objects of the open bundles.
void SetAssetResolver(AssetResolver resolver);
std::shared_ptr<Object> ResolveAssetRef(const AssetRef& ref);

// A live copy: a template becomes a game object tree, a game object is copied with its children and the
// registered fields of its components. The root is named "<name>(Clone)" and placed under `parent`, or
// in the active scene. Awake and OnEnable run once the whole tree is built. Other objects, and null,
// give null with an error.
std::shared_ptr<GameObject> Instantiate(const std::shared_ptr<Object>& original, Transform* parent = nullptr);
// The scene's roots as live objects in the active scene.
std::vector<std::shared_ptr<GameObject>> InstantiateScene(const SceneAsset& scene);

}  // namespace scenix
