// Script lookup: module names to file paths, and the files behind them in development mode (loose
// files of the four roots, the later root winning) and in bundle mode (compiled-script assets).

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>

#include "assets/bundle_config.h"
#include "assets/resource_manager.h"
#include "files/res_path_mgr.h"
#include "hot_update/downloaded_bytecode.h"
#include "scenix/application.h"
#include "scenix/asset_types.h"
#include "scenix/build_settings.h"
#include "scenix/log.h"
#include "script_host/lua_module.h"
#include "shell/global_config.h"

namespace GF {
namespace {

constexpr std::string_view kDebuggerCore = "emmy_core.lua";
constexpr std::string_view kScriptAssetPrefix = "Luac/";
constexpr std::string_view kDebuggerCoreSetting = "debuggerCorePath";

// A script looked up by its path: present tells a missing file from one that was refused.
struct ScriptLookup {
  bool present = false;
  std::optional<std::string> bytes;
};

ScriptLookup ProjectScript(const std::string& filePath) {
  // Joined as text: a module name cannot reach outside the roots through an absolute path.
  std::string found;
  for (std::string_view root : LuaModule::vornFilePath) {
    std::string candidate = scenix::Application::gameDir() + "/" + std::string(root) + "/" + filePath;
    std::error_code error;
    if (std::filesystem::is_regular_file(candidate, error)) found = std::move(candidate);
  }
  if (found.empty()) return {};
  return {true, ResPathMgr::ReadAllBytes(found)};
}

ScriptLookup BundleScript(const std::string& filePath) {
  auto assetPath = Resource::ResourceManager::ScriptAssetPath(filePath);
  if (!assetPath) return {};
  std::optional<std::string> bytes = Resource::ResourceManager::BundleBytes(*assetPath);
  if (!bytes) return {};
  // No older chunk of the package stands in: that would mix versions.
  if (const std::string refusal = HotUpdate::DownloadedBytecode::Refusal(*assetPath, *bytes); !refusal.empty()) {
    scenix::Log::Error("{0}: refused: {1}", filePath, refusal);
    return {true, std::nullopt};
  }
  return {true, std::move(bytes)};
}

ScriptLookup FindScript(const std::string& filePath) {
  return GlobalConfig::IsDevelopmentMode() ? ProjectScript(filePath) : BundleScript(filePath);
}

void LogMissingScript(const std::string& filePath) {
  if (GlobalConfig::IsDevelopmentMode()) {
    if (filePath != kDebuggerCore) scenix::Log::Error("未找到Lua文件：{0}", filePath);
  } else if (auto assetPath = Resource::ResourceManager::ScriptAssetPath(filePath)) {
    scenix::Log::Error("未找到Lua文件：{0}", assetPath->substr(kScriptAssetPrefix.size()));
  }
}

}  // namespace

std::string LuaModule::SearchedPlaces(const std::string& filePath) {
  if (GlobalConfig::IsDevelopmentMode()) {
    return fmt::format("in the script roots {0} (below the game folder {1}), nor as a folder module (init.lua)",
                       fmt::join(vornFilePath, ", "), scenix::Application::gameDir());
  }
  auto assetPath = Resource::ResourceManager::ScriptAssetPath(filePath);
  if (!assetPath) return "(the binding layer supplies it)";
  std::string key = scenix::ToLowerAscii(*assetPath);
  return fmt::format("as the asset '{0}' in the bundle '{1}{2}'", key, ResPathMgr::BundlePathRelative(),
                     Resource::Bundle::BundleConfig::GetBundleName(key, false, true));
}

std::optional<std::string> LuaModule::DebuggerCorePath() {
  // Native code only for the developer's own debugger, named by the build, never found by a search.
  if (!scenix::Application::isEditor()) return std::nullopt;
  std::string path = scenix::BuildSettings::Path(kDebuggerCoreSetting);
  if (path.empty()) return std::nullopt;
  return path;
}

std::optional<std::string> LuaModule::CustomLoader(std::string& filePath) {
  for (char& c : filePath) {
    if (c == '.') c = '/';
  }
  std::string folderModule = filePath + "/init.lua";
  filePath += ".lua";
  ScriptLookup file = FindScript(filePath);
  if (file.present) return std::move(file.bytes);
  // A folder module, as Lua's own path finds it, once no root or bundle holds x.lua.
  ScriptLookup folder = FindScript(folderModule);
  if (folder.present) {
    filePath = std::move(folderModule);
    return std::move(folder.bytes);
  }
  LogMissingScript(filePath);
  return std::nullopt;
}

std::optional<std::string> LuaModule::GetData(const std::string& filePath) {
  ScriptLookup script = FindScript(filePath);
  if (!script.present) LogMissingScript(filePath);
  return std::move(script.bytes);
}

}  // namespace GF
