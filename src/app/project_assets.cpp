/*
 * Turns a path below the game folder and a type name into a decoded object. Both arguments are
 * checked before the disk is touched, then the whole file goes to the decoder from memory. A bad
 * argument, an unreadable file and an AssetFormatError end alike, with a logged error and null.
 */
#include "app/project_assets.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "scenix/application.h"
#include "scenix/asset_types.h"
#include "scenix/asset_types_decode.h"
#include "scenix/log.h"

namespace gfapp {
namespace {

namespace fs = std::filesystem;

std::optional<scenix::AssetType> TypeNamed(const std::string& name) {
  // Zero is not tried and values without a name are skipped, so no type name can select either.
  for (int value = 1; value < 256; ++value) {
    const auto type = static_cast<scenix::AssetType>(value);
    const char* typeName = scenix::AssetTypeName(type);
    if (typeName != nullptr && name == typeName) return type;
  }
  return std::nullopt;
}

// Judged on the text alone: "Assets/../x" is refused although it would stay inside.
bool StaysInside(const fs::path& path) {
  if (path.empty() || path.is_absolute()) return false;
  for (const auto& part : path) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<scenix::Object> LoadProjectAsset(const std::string& path, const std::string& typeName) {
  const auto type = TypeNamed(typeName);
  if (!type || !StaysInside(fs::path(path))) {
    scenix::Log::Error("LoadAssetAtPath: {0} as {1}: not a project file path and object type", path, typeName);
    return nullptr;
  }
  std::ifstream in(fs::path(scenix::Application::gameDir()) / path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file fails `bytes`, not `in`, so it passes here and reaches the decoder as an empty
  // string.
  if (!in) {
    scenix::Log::Error("LoadAssetAtPath: {0} cannot be read", path);
    return nullptr;
  }
  try {
    return scenix::DecodeAsset(*type, bytes.str(), fs::path(path).filename().string());
  } catch (const scenix::AssetFormatError& e) {
    scenix::Log::Error("LoadAssetAtPath: {0}: {1}", path, e.what());
    return nullptr;
  }
}

}  // namespace gfapp
