/*
 * Finds and reads script and shared files by the path a script asks for. In bundle mode the path
 * is rewritten to an asset name under "Luac/" and read through the functions stored in
 * BundleReads, which must be connected before the first load; in development mode the shared
 * loaders read the project file directly. Failure is reported as nullopt.
 */
#include "assets/resource_manager.h"

#include <cctype>
#include <filesystem>

#include "files/res_path_mgr.h"
#include "files/text_encoding.h"
#include "gflua/util_module.h"
#include "scenix/application.h"
#include "scenix/log.h"
#include "shell/global_config.h"

namespace GF::Resource {
namespace {

constexpr std::string_view kScriptsFolder = "Assets/Game/Scripts/LuaScripts/";
constexpr std::string_view kSharedFolder = "Assets/Game/Scripts/LuaScripts/Shared/";
constexpr std::string_view kDebuggerCore = "emmy_core.lua";

// Every occurrence of piece removed in one left-to-right pass.
std::string RemoveAll(std::string_view text, std::string_view piece) {
  std::string out;
  out.reserve(text.size());
  // The piece must not be empty, or the position would never advance. It is removed anywhere, not
  // just at the end: "a.lua/b.lua" gives "a/b". On the last round the oversized count is cut by
  // substr to the remaining text.
  for (std::size_t at = 0;;) {
    std::size_t next = text.find(piece, at);
    out.append(text.substr(at, next - at));
    if (next == std::string_view::npos) return out;
    at = next + piece.size();
  }
}

std::string ForwardSlashes(std::string_view path) {
  std::string out(path);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

bool StartsWithShared(std::string_view path) {
  constexpr std::string_view kShared = "shared";
  if (path.size() < kShared.size()) return false;
  for (std::size_t i = 0; i < kShared.size(); ++i) {
    // The cast matters: tolower is undefined for negative char values, which non-ASCII bytes can
    // be.
    if (std::tolower(static_cast<unsigned char>(path[i])) != kShared[i]) return false;
  }
  return true;
}

// Development mode: a file of the project, by its path below the game folder.
std::optional<std::string> ReadProjectFile(std::string_view relative, const std::string& filePath) {
  std::string full = scenix::Application::gameDir() + "/" + std::string(relative);
  std::error_code error;
  if (std::filesystem::is_regular_file(full, error)) return ResPathMgr::ReadAllBytes(full);
  // The debugger core may be absent, so only its error line is left out; the caller still gets
  // nullopt.
  if (filePath != kDebuggerCore) scenix::Log::Error("未找到Shared文件：{0}", full);
  return std::nullopt;
}

std::optional<std::string> ReadThrough(const ResourceManager::TextAssetRead& read, const std::string& assetPath) {
  // Calling an empty std::function would throw, so an unconnected read becomes an error line and
  // nullopt.
  if (!read) {
    scenix::Log::Error("ResourceManager: no bundle reads are connected to load {0}", assetPath);
    return std::nullopt;
  }
  return read(assetPath);
}

}  // namespace

ResourceManager::BundleTextReads& ResourceManager::BundleReads() {
  // Built on first use, so wiring code can fill it through the reference whatever the order of
  // static initialisation.
  static BundleTextReads reads;
  return reads;
}

std::optional<std::string> ResourceManager::ScriptAssetPath(std::string_view filePath) {
  if (filePath == gflua::kUtilityScriptPath) return std::nullopt;
  // Slashes are unified and letter case is kept: "UI\Main.lua" becomes "Luac/UI/Main".
  return "Luac/" + RemoveAll(ForwardSlashes(filePath), ".lua");
}

std::optional<std::string> ResourceManager::BundleBytes(const std::string& assetPath) {
  return ReadThrough(BundleReads().bytes, assetPath);
}

std::optional<std::string> ResourceManager::BundleText(const std::string& assetPath) {
  return ReadThrough(BundleReads().text, assetPath);
}

std::optional<std::string> ResourceManager::SharedAssetPath(std::string_view filePath) {
  if (filePath == gflua::kUtilityScriptPath) return std::nullopt;
  std::string path = RemoveAll(RemoveAll(ForwardSlashes(filePath), ".lua"), ".sproto");
  // Avoids doubling the folder: "net/login.sproto" becomes "Luac/shared/net/login", while
  // "Shared/net.lua" becomes "Luac/Shared/net".
  if (!StartsWithShared(path)) path = "shared/" + path;
  return "Luac/" + path;
}

std::optional<std::string> ResourceManager::LoadSharedBytes(const std::string& filePath, const std::string&) {
  // Checked before the mode is chosen, so a refused path reaches neither the bundles nor the disk.
  if (!StaysInRoot("LoadSharedBytes", filePath)) return std::nullopt;
  if (!GlobalConfig::IsDevelopmentMode()) {
    auto assetPath = SharedAssetPath(filePath);
    return assetPath ? BundleBytes(*assetPath) : std::nullopt;
  }
  return ReadProjectFile(std::string(kSharedFolder) + filePath, filePath);
}

std::optional<std::string> ResourceManager::LoadSharedText(const std::string& filePath) {
  if (!StaysInRoot("LoadSharedText", filePath)) return std::nullopt;
  if (!GlobalConfig::IsDevelopmentMode()) {
    auto assetPath = SharedAssetPath(filePath);
    return assetPath ? BundleText(*assetPath) : std::nullopt;
  }
  // Unlike the bundle branch, the extension stays, since it names a real file: "a.lua" becomes
  // "Shared/a.lua".
  std::string relative = StartsWithShared(filePath) ? filePath : "Shared/" + filePath;
  auto bytes = ReadProjectFile(std::string(kScriptsFolder) + relative, filePath);
  if (!bytes) return std::nullopt;
  // Only project files are decoded here; bundle text is returned as the connected read gives it.
  return Utils::DecodeTextWithByteOrderMark(std::move(*bytes));
}

}  // namespace GF::Resource
