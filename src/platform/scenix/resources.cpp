/*
 * Loads text files from below the game's Resources folder and asks open bundles to free unused
 * objects. LoadText checks the path first, then tries the extensions in order.
 */
#include "scenix/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenix/application.h"
#include "scenix/bundle.h"
#include "scenix/log.h"

namespace scenix {
namespace {

namespace fs = std::filesystem;

bool StaysInside(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  const fs::path p(path);
  // A root name without a root directory, such as "C:x" on Windows, is not absolute, hence the
  // second test.
  if (p.is_absolute() || p.has_root_name()) return false;
  for (const auto& part : p) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> Resources::LoadText(const std::string& path) {
  if (!StaysInside(path)) {
    Log::Error("Resources.Load: the path \"{0}\" is not inside the resources folder", path);
    return std::nullopt;
  }
  if (Application::gameDir().empty()) return std::nullopt;
  const std::string base = Application::gameDir() + "/Resources/" + path;
  // "ui/menu" tries "ui/menu.json" first and the bare "ui/menu" last.
  for (const char* extension : {".json", ".txt", ".bytes", ""}) {
    const std::string candidate = base + extension;
    std::error_code error;
    if (!fs::is_regular_file(candidate, error)) continue;
    std::ifstream in(candidate, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream, because inserting an empty file's buffer sets failbit on `text`; an
    // empty file thus loads as "".
    if (!in) {
      Log::Error("Resources.Load: cannot read {0}", candidate);
      return std::nullopt;
    }
    return text.str();
  }
  return std::nullopt;
}

int Resources::UnloadUnusedAssets() {
  int unloaded = 0;
  for (const auto& bundle : AssetBundle::GetAllLoadedAssetBundles()) unloaded += bundle->UnloadUnusedObjects();
  return unloaded;
}

}  // namespace scenix
