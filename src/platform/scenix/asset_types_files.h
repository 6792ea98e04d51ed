#pragma once
// Asset files of a project: which file kinds hold which object type, and reading one file into the
// bytes a bundle stores (the packer) or into its typed object (development mode). Both go through the
// same decoding, so a file reads the same either way.
//
//   .txt .json .bytes   TextAsset        .prefab.json   ObjectTemplate
//   .atlas.json         SpriteAtlas      .scene.json    Scene
//   .sprite.json        Sprite           .ui.json       UIPackage
//   .audio.json         AudioClip        .mat.json      Material
//   .font.json .ttf .otf Font          .png           Texture
// The longest matching suffix wins, case-insensitively (so x.atlas.json is an atlas, x.json a text).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenix/asset_types.h"
#include "scenix/object.h"
#include "scenix/object_template.h"

namespace scenix {

struct AssetFileKind {
  std::string_view suffix;  // lower case, with its leading dot
  AssetType type;
  bool binary = false;  // stored as the file's bytes (else JSON in canonical form, or text)
};

// The kind of a file by its name; nullopt for a file no kind covers.
std::optional<AssetFileKind> AssetFileKindOf(std::string_view fileName);

struct AssetFile {
  AssetType type;
  std::string payload;               // what a bundle stores: the raw bytes, or the JSON in a compact canonical form
  std::shared_ptr<Object> object;    // the payload decoded
  std::vector<AssetRef> references;  // { "asset": ... } references in its JSON
};

// Reads and checks one file; `name` names the decoded object. Raises AssetFormatError with the reason
// (unknown kind, unreadable file, malformed content).
AssetFile ReadAssetFile(const std::string& path, const std::string& name);

// Development mode: the file's typed object named after the file; null with a logged error when it
// cannot be read.
std::shared_ptr<Object> LoadAssetFile(const std::string& path);

}  // namespace scenix
