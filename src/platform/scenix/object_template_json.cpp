// Reading node trees out of template and scene JSON.

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "scenix/asset_types_json.h"
#include "scenix/object_template.h"

namespace scenix {
namespace {

// Deeper trees are refused rather than risking the stack on a hostile file.
constexpr int kMaxDepth = 128;

// Reads one component entry. The type name is only required to be non-empty here; whether it is
// registered is left to CheckTemplateNode and to instantiation.
TemplateComponent ParseComponent(const nlohmann::json& json) {
  detail::RequireObject(json, "a component");
  TemplateComponent component;
  component.type = detail::JsonString(json, "type");
  if (component.type.empty()) throw AssetFormatError("a component needs a \"type\"");
  auto fields = json.find("fields");
  // An absent or null "fields" keeps the empty object from the struct's default, so later loops
  // over the fields need no special case.
  if (fields != json.end() && !fields->is_null()) {
    if (!fields->is_object())
      throw AssetFormatError(fmt::format("\"fields\" of {0} must be an object", component.type));
    component.fields = *fields;
  }
  return component;
}

TemplateNode ParseNode(const nlohmann::json& json, int depth) {
  // The root has depth 0, so a node at depth 128 is still read and one at 129 is refused, before
  // any of its content is looked at.
  if (depth > kMaxDepth) throw AssetFormatError(fmt::format("the node tree is deeper than {0} levels", kMaxDepth));
  detail::RequireObject(json, "a node");
  TemplateNode node;
  node.name = detail::JsonString(json, "name");
  // Wraps errors from the node's own keys with its name. The name is read before the block because
  // the message needs it, and the children are parsed after it, so an error deep in the tree names
  // the faulty node once and not each of its ancestors.
  try {
    node.tag = detail::JsonString(json, "tag", node.tag);
    node.layer = detail::JsonInt(json, "layer", 0);
    if (node.layer < 0 || node.layer > 31) throw AssetFormatError("\"layer\" must be 0..31");
    node.active = detail::JsonBool(json, "active", true);
    auto transform = json.find("transform");
    if (transform != json.end() && !transform->is_null()) {
      detail::RequireObject(*transform, "\"transform\"");
      node.position = detail::JsonVector3(*transform, "position", node.position);
      node.eulerAngles = detail::JsonVector3(*transform, "rotation", node.eulerAngles);
      // The struct's defaults serve as fallbacks, so a missing scale stays at 1, 1, 1.
      node.scale = detail::JsonVector3(*transform, "scale", node.scale);
    }
    for (const auto& component : detail::JsonArray(json, "components"))
      node.components.push_back(ParseComponent(component));
  } catch (const AssetFormatError& e) {
    throw AssetFormatError(fmt::format("node \"{0}\": {1}", node.name, e.what()));
  }
  for (const auto& child : detail::JsonArray(json, "children")) node.children.push_back(ParseNode(child, depth + 1));
  return node;
}

}  // namespace

TemplateNode ParseTemplateNode(const nlohmann::json& json) { return ParseNode(json, 0); }

std::vector<TemplateNode> ParseSceneRoots(const nlohmann::json& json) {
  detail::RequireObject(json, "a scene");
  std::vector<TemplateNode> roots;
  for (const auto& root : detail::JsonArray(json, "roots")) roots.push_back(ParseNode(root, 0));
  return roots;
}

// Gathers references without removing duplicates. The path is lowercased but the sprite name keeps
// its case: "Atlas/Common" with "Hero" gives "atlas/common" and "Hero".
std::vector<AssetRef> CollectAssetRefs(const nlohmann::json& json) {
  std::vector<AssetRef> refs;
  // Depth first with an explicit stack, children pushed in reverse so refs come out in document order.
  std::vector<const nlohmann::json*> pending{&json};
  while (!pending.empty()) {
    const nlohmann::json* value = pending.back();
    pending.pop_back();
    if (value->is_object()) {
      auto asset = value->find("asset");
      if (asset != value->end() && asset->is_string()) {
        AssetRef ref{ToLowerAscii(asset->get<std::string>()), ""};
        auto sprite = value->find("sprite");
        if (sprite != value->end() && sprite->is_string()) ref.sprite = sprite->get<std::string>();
        refs.push_back(std::move(ref));
        // A reference is a leaf: nothing inside it is searched. An object whose "asset" is not a
        // string falls through and is searched like any other.
        continue;
      }
    }
    if (value->is_structured()) {
      std::vector<const nlohmann::json*> children;
      for (const auto& child : *value) children.push_back(&child);
      // For [a, b] this pushes b and then a, so a is popped first.
      for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(*it);
    }
  }
  return refs;
}

}  // namespace scenix
