// Development mode: assets read from the project's "Assets/BundleResources" folder, uncached.

#include <algorithm>
#include <filesystem>

#include "assets/assets_mgr.h"
#include "scenix/application.h"
#include "scenix/asset_types.h"
#include "scenix/asset_types_files.h"
#include "scenix/log.h"

namespace GF::Resource {
namespace {

namespace fs = std::filesystem;

constexpr const char* kEditorRoot = "Assets/BundleResources/";

// The project folder below the game folder, each part matched ignoring case as the editor's file
// systems do; nullopt when there is none.
std::optional<fs::path> FindFolder(const fs::path& relative) {
  const fs::path base(scenix::Application::gameDir());
  fs::path found;
  for (const fs::path& part : relative) {
    std::error_code error;
    if (fs::is_directory(base / found / part, error)) {
      found /= part;
      continue;
    }
    const std::string wanted = scenix::ToLowerAscii(part.string());
    std::optional<fs::path> match;
    for (fs::directory_iterator it(base / found, error), end; !error && it != end; it.increment(error)) {
      if (it->is_directory(error) && scenix::ToLowerAscii(it->path().filename().string()) == wanted) {
        match = it->path().filename();
        break;
      }
    }
    if (!match) return std::nullopt;
    found /= *match;
  }
  return found;
}

// The file names of a project folder, sorted so that a choice among several is always the same.
std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  const fs::path full = fs::path(scenix::Application::gameDir()) / folder;
  for (fs::directory_iterator it(full, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

const std::string* NameIgnoringCase(const std::vector<std::string>& names, const std::string& wanted) {
  const std::string lower = scenix::ToLowerAscii(wanted);
  for (const std::string& name : names) {
    if (scenix::ToLowerAscii(name) == lower) return &name;
  }
  return nullptr;
}

// Any asset file of that name whose kind the readers know (atlases, sprites and other JSON-described
// assets carry their own suffixes).
const std::string* NameOfAnyKind(const std::vector<std::string>& names, const std::string& stem) {
  const std::string prefix = scenix::ToLowerAscii(stem) + ".";
  for (const std::string& name : names) {
    if (scenix::ToLowerAscii(name).starts_with(prefix) && scenix::AssetFileKindOf(name)) return &name;
  }
  return nullptr;
}

}  // namespace

const std::array<const char*, 12> AssetsMgr::NormalExtension = {
    ".prefab.json", ".bytes", ".asset", ".anim", ".spriteatlas", ".txt",
    ".xml",         ".mat",   ".shader", ".mp3", ".ogg",         ".mp4"};

std::optional<std::string> AssetsMgr::GetEditorPath(const std::string& fileName, const std::string& extension) {
  if (fileName.empty() || fileName.find("..") != std::string::npos || fs::path(fileName).is_absolute())
    return std::nullopt;
  const fs::path wanted = fs::path(kEditorRoot) / fileName;
  auto folder = FindFolder(wanted.parent_path());
  if (!folder) return std::nullopt;
  const std::vector<std::string> names = FileNames(*folder);
  const std::string stem = wanted.filename().string();
  const std::string* found = nullptr;
  if (!extension.empty()) {
    found = NameIgnoringCase(names, stem + "." + extension);
  } else {
    for (const char* suffix : NormalExtension) {
      if ((found = NameIgnoringCase(names, stem + suffix))) break;
    }
  }
  if (!found) found = NameOfAnyKind(names, stem);
  if (!found) return std::nullopt;
  return (*folder / *found).generic_string();
}

std::shared_ptr<scenix::Object> AssetsMgr::GetAssetEditor(const std::string& resPath, const std::string& extension) {
  auto path = GetEditorPath(resPath, extension);
  if (!path) {
    scenix::Log::Error("GetAssetEditor 获取资源失败 {0}，{1}", resPath, extension);
    return nullptr;
  }
  auto object = LoadMainAssetAtPath ? LoadMainAssetAtPath(*path) : nullptr;
  if (!object) scenix::Log::Error("资源加载失败");
  return object;
}

}  // namespace GF::Resource
