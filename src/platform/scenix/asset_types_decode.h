#pragma once
// Turns an object's stored bytes into its typed engine object. Bundles store each object this way, and
// the project files of development mode hold the same bytes, so both read through here.
//
// Text assets are their raw bytes, textures the bytes of a PNG file (width and height read from its
// header), fonts either the bytes of a TrueType/OpenType file or a JSON description; every other type
// is a JSON document:
//   SpriteAtlas     {"texture": "page", "sprites": [{"name", "rect": [x, y, w, h], "pivot": [x, y],
//                    "pixelsPerUnit"}, ...]}
//   Sprite          {"texture", "rect", "pivot", "pixelsPerUnit"}
//   AudioClip       {"length": seconds, "frequency", "channels"}
//   Font            {"fontNames": [...], "fontSize"}
//   Material        {"shader", "floats": {name: n}, "colors": {name: [r, g, b, a]},
//                    "textures": {name: {"texture", "offset": [x, y], "scale": [x, y]}}}
//   ObjectTemplate  a node tree (object_template.h)
//   Scene           {"name", "roots": [node, ...]}
//   UIPackage       {"id", "name", "dependencies": [{"name": ...}, ...],
//                    "items": [{"id", "name", "kind", "width", "height", "file",
//                               "children": [{"name", "kind", "item", "text", "image", "sound",
//                                             "x", "y", "width", "height", "visible"}, ...]}, ...]}
//                   (docs/ui-packages.md describes the fields)
//   Manifest        {"bundles": {name: [dependency, ...]}}
//   SkinningAnimation  the baked animation records (gpuskin/gpu_skinning_json.h)

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "scenix/asset_types.h"
#include "scenix/object.h"

namespace scenix {

// The object, named `name`. Raises AssetFormatError saying what is wrong with the bytes.
std::shared_ptr<Object> DecodeAsset(AssetType type, std::string bytes, const std::string& name);

// Types whose records belong to a layer above the engine (SkinningAnimation: gpuskin) are read by the
// reader that layer installs; without one, such an object does not decode.
using JsonAssetReader = std::function<std::shared_ptr<Object>(const nlohmann::json& doc)>;
void SetJsonAssetReader(AssetType type, JsonAssetReader reader);

}  // namespace scenix
