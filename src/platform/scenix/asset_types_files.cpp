/*
 * Chooses a kind by file-name suffix, reads the file whole and has DecodeAsset turn the bytes into
 * an object. JSON kinds are first parsed to collect their references and written out again
 * compactly, and the object is decoded from that rewritten text, the same text a bundle would
 * store. Failures travel as AssetFormatError up to LoadAssetFile, which logs them and returns
 * null.
 */
#include "scenix/asset_types_files.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenix/asset_types_decode.h"
#include "scenix/asset_types_json.h"
#include "scenix/log.h"
#include "scenix/object_template.h"

namespace scenix {
namespace {

// Longer suffixes first, so that the first match is the longest.
constexpr std::array<AssetFileKind, 16> kKinds{{
    {".gpuskin.json", AssetType::SkinningAnimation},
    {".prefab.json", AssetType::ObjectTemplate},
    {".sprite.json", AssetType::Sprite},
    {".atlas.json", AssetType::SpriteAtlas},
    {".audio.json", AssetType::AudioClip},
    {".scene.json", AssetType::Scene},
    {".font.json", AssetType::Font},
    {".mat.json", AssetType::Material},
    {".ui.json", AssetType::UIPackage},
    {".bytes", AssetType::TextAsset},
    {".json", AssetType::TextAsset},
    {".txt", AssetType::TextAsset},
    {".xml", AssetType::TextAsset},
    {".png", AssetType::Texture, true},
    {".ttf", AssetType::Font, true},
    {".otf", AssetType::Font, true},
}};

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetFormatError("the file cannot be opened");
  std::ostringstream bytes;
  // Inserting from an empty buffer sets the fail bit on the string stream, not on the file, so an
  // empty file passes as an empty string.
  bytes << in.rdbuf();
  if (in.bad()) throw AssetFormatError("the file cannot be read");
  return bytes.str();
}

}  // namespace

std::optional<AssetFileKind> AssetFileKindOf(std::string_view fileName) {
  const std::string lower = ToLowerAscii(fileName);
  for (const AssetFileKind& kind : kKinds) {
    // The strict size test keeps a name from being nothing but its suffix. A file called
    // ".atlas.json" therefore misses the atlas entry, goes on to ".json" and counts as a text
    // asset.
    if (lower.size() > kind.suffix.size() && std::string_view(lower).ends_with(kind.suffix)) return kind;
  }
  return std::nullopt;
}

AssetFile ReadAssetFile(const std::string& path, const std::string& name) {
  const auto kind = AssetFileKindOf(std::filesystem::path(path).filename().string());
  if (!kind) throw AssetFormatError("no asset kind reads files of this kind");
  AssetFile file{kind->type, ReadWholeFile(path), nullptr, {}};
  // A plain .json file is a TextAsset and stays unparsed, so its text need not be valid JSON and
  // its references stay empty.
  if (file.type != AssetType::TextAsset && !kind->binary) {
    const nlohmann::json doc = detail::ParseAssetJson(file.payload);
    file.references = CollectAssetRefs(doc);
    try {
      file.payload = doc.dump();
    } catch (const nlohmann::json::exception& e) {
      throw AssetFormatError(e.what());
    }
  }
  // The payload is copied, not moved, because the decoder takes its bytes by value and the caller
  // still needs them in the result.
  file.object = DecodeAsset(file.type, file.payload, name);
  return file;
}

std::shared_ptr<Object> LoadAssetFile(const std::string& path) {
  const std::string fileName = std::filesystem::path(path).filename().string();
  const auto kind = AssetFileKindOf(fileName);
  // Cuts by length from the original spelling, so "Hero.PREFAB.json" (16 characters, suffix 12) is
  // named "Hero" with its case kept.
  const std::string name = kind ? fileName.substr(0, fileName.size() - kind->suffix.size()) : fileName;
  try {
    std::shared_ptr<Object> object = ReadAssetFile(path, name).object;
    // The packer refuses such a template; a project-file run says so instead of dropping parts silently.
    if (auto templ = std::dynamic_pointer_cast<ObjectTemplate>(object)) {
      std::vector<std::string> problems;
      CheckTemplateNode(templ->root, problems);
      for (const std::string& problem : problems) Log::Error("{0}: {1}", path, problem);
    }
    return object;
  } catch (const AssetFormatError& e) {
    Log::Error("{0}: {1}", path, e.what());
    return nullptr;
  }
}

}  // namespace scenix
