/*
 * Fills the plan with the game's resource files, shared files and scripts. Both collectors list
 * files through FilesBelow, derive asset and bundle names through BundleConfig and store the
 * result through AddAsset, which settles clashes of names. A bad file is recorded as a problem and
 * the walk goes on, so that one run shows as many problems as it can. CollectBundleAssets has to
 * run before CollectScripts, because a script may replace an earlier script but not an asset from
 * the resource folder. BundleConfig must be set up for the game before either runs.
 */
#include "app/pack_sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/pack_inputs.h"
#include "app/pack_lua.h"
#include "app/pack_ui_packages.h"
#include "assets/bundle_config.h"
#include "assets/resource_manager.h"
#include "files/errors.h"
#include "script_host/lua_module.h"

namespace gfapp::pack {
namespace {

namespace fs = std::filesystem;
using GF::Resource::Bundle::BundleConfig;
using GF::Resource::Bundle::BundlePackStrategy;

constexpr const char* kSourceRoot = "Assets/BundleResources";
constexpr const char* kConfigFolder = "ConfigBundle";

// Hidden entries include the staging folders and other dot files; FilesBelow does not descend into
// a folder that matches.
bool IsLeftOut(const fs::path& file) {
  const std::string name = file.filename().string();
  return name.starts_with(".") || name.ends_with(".meta");
}

// The regular files below `root`, relative to it with "/" separators, sorted so runs agree. A file
// reached through a link that leads outside `gameDir` is a problem, never an input.
std::vector<std::string> FilesBelow(const fs::path& root, const std::string& gameDir, Problems& problems,
                                    const std::string& shownRoot) {
  std::vector<std::string> files;
  std::error_code error;
  if (!fs::is_directory(root, error)) return files;
  // Linked folders below the root are not entered, as the option for following them is not set. A
  // linked file still counts as a regular file, and the root itself may be a link, so each file's
  // real place is checked below.
  fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (IsLeftOut(it->path())) {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file()) continue;
    const std::string relative = it->path().lexically_relative(root).generic_string();
    if (std::string link = OutsideLinkProblem(it->path(), gameDir); !link.empty()) {
      problems.Add(shownRoot + "/" + relative, link);
      continue;
    }
    files.push_back(relative);
  }
  if (error) problems.Add(shownRoot, "cannot be listed: " + error.message());
  // Directory order differs between file systems; sorting also fixes which of two clashing files
  // is reported as the second.
  std::sort(files.begin(), files.end());
  return files;
}

// Lists the packed strategies by name, so that NoBundle and any value outside the enumeration
// count as not packed.
bool IsPacked(BundlePackStrategy strategy) {
  return strategy == BundlePackStrategy::SingleDir || strategy == BundlePackStrategy::Dir ||
         strategy == BundlePackStrategy::File;
}

std::string LastComponent(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Adds an asset; with `replace` a later definition of the same name wins (script roots), otherwise two
// files with one asset name are a problem.
void AddAsset(PackAsset asset, bool replace, PackPlan& plan, Problems& problems) {
  // try_emplace copies the name as the key and leaves an existing entry alone, so the earlier
  // asset can still be examined and named in the message.
  auto [it, added] = plan.assets.try_emplace(asset.assetName);
  // Replacing works only between files outside the resource folder. A script whose name matches an
  // asset from Assets/BundleResources is a problem even with `replace`.
  if (!added && (!replace || it->second.sourceFile.starts_with(kSourceRoot))) {
    problems.Add(asset.sourceFile,
                 fmt::format("gives the asset name \"{0}\", as {1} does", asset.assetName, it->second.sourceFile));
    return;
  }
  it->second = std::move(asset);
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // The message leaves out the file, since the caller adds it to Problems together with the path.
  if (!in) throw GF::Error("cannot be read");
  return bytes.str();
}

// A script or shared file as a text asset under its asset path. Compiled chunks are named by the path
// below their root, as the host names the source text it loads, so errors read the same either way.
void AddScript(const fs::path& file, const std::string& shown, const std::string& chunkPath,
               const std::string& assetPath, bool compileLua, bool bytecode, bool replace, PackPlan& plan,
               Problems& problems) {
  std::string bytes;
  try {
    bytes = ReadBytes(file);
  } catch (const GF::Error& e) {
    problems.Add(shown, e.what());
    return;
  }
  if (compileLua) {
    std::string error;
    // The leading "@" tells Lua that the chunk name is a file name, so "@ui/main.lua" shows up in
    // messages as ui/main.lua:3.
    std::optional<std::string> chunk = CompileLua(bytes, "@" + chunkPath, error);
    if (!chunk) {
      problems.Add(shown, error);
      return;
    }
    // Without `bytecode` the compiled chunk is dropped and the source text is packed; compiling
    // has then served only to find syntax errors.
    if (bytecode) bytes = std::move(*chunk);
  }
  PackAsset asset;
  asset.sourceFile = shown;
  asset.assetName = BundleConfig::GetAssetName(assetPath);
  try {
    // An unpacked folder leaves the bundle name empty, which is reported below. Resource files in
    // such a folder are skipped silently instead.
    if (IsPacked(BundleConfig::GetBundlePackStrategy(asset.assetName).Strategy))
      asset.bundleName = BundleConfig::GetBundleName(asset.assetName, true, true);
  } catch (const GF::FormatError& e) {
    problems.Add(shown, e.what());
    return;
  }
  asset.file = scenix::AssetFile{scenix::AssetType::TextAsset, bytes, std::make_shared<scenix::TextAsset>(bytes), {}};
  if (asset.bundleName.empty()) {
    problems.Add(shown, fmt::format("its asset path \"{0}\" lies in a folder that is not packed", assetPath));
    return;
  }
  AddAsset(std::move(asset), replace, plan, problems);
}

}  // namespace

void CollectBundleAssets(const std::string& gameDir, PackPlan& plan, Problems& problems) {
  const fs::path root = fs::path(gameDir) / kSourceRoot;
  for (const std::string& relative : FilesBelow(root, gameDir, problems, kSourceRoot)) {
    // The configuration text reaches its own bundle through BundleLayout. The added "/" limits the
    // match to this folder, so ConfigBundle2/a.txt is still collected.
    if (relative.starts_with(std::string(kConfigFolder) + "/")) continue;
    // Sources of UI packages are left to CollectUIPackages, which Pack calls next.
    if (IsUIPackageSource(gameDir, relative)) continue;
    const std::string shown = std::string(kSourceRoot) + "/" + relative;
    const auto kind = scenix::AssetFileKindOf(relative);
    if (!kind) {
      problems.Add(shown,
                   "no asset kind reads files of this kind (.txt .json .bytes .xml, .atlas.json, .sprite.json, "
                   ".prefab.json, .scene.json, .ui.json, .mat.json, .audio.json, .font.json, .ttf, .otf, .png)");
      continue;
    }
    // The whole suffix goes, not just the last extension: with the suffix .prefab.json,
    // ui/main.prefab.json becomes ui/main.
    const std::string assetPath = relative.substr(0, relative.size() - kind->suffix.size());
    PackAsset asset;
    asset.sourceFile = shown;
    asset.assetName = BundleConfig::GetAssetName(assetPath);
    try {
      // The strategy is looked up before the file is read, so broken content in an unpacked folder
      // does not fail the pack.
      if (!IsPacked(BundleConfig::GetBundlePackStrategy(asset.assetName).Strategy)) continue;
      asset.bundleName = BundleConfig::GetBundleName(asset.assetName, true, true);
      asset.file = scenix::ReadAssetFile((root / relative).string(), LastComponent(assetPath));
    } catch (const std::exception& e) {
      problems.Add(shown, e.what());
      continue;
    }
    // The scene path keeps the full project path with its suffix, unlike the asset name;
    // LayOutBundles lists the two side by side.
    if (asset.file.type == scenix::AssetType::Scene) asset.scenePath = shown;
    // Templates and scenes hold node trees that are checked here, a template from its single root
    // and a scene from each of its roots. Findings do not stop the asset from being added, so
    // references to it raise no further problems.
    std::vector<std::string> templateProblems;
    if (auto templ = std::dynamic_pointer_cast<scenix::ObjectTemplate>(asset.file.object)) {
      scenix::CheckTemplateNode(templ->root, templateProblems);
    } else if (auto scene = std::dynamic_pointer_cast<scenix::SceneAsset>(asset.file.object)) {
      for (const auto& node : scene->roots) scenix::CheckTemplateNode(node, templateProblems);
    }
    for (std::string& problem : templateProblems) problems.Add(shown, std::move(problem));
    AddAsset(std::move(asset), false, plan, problems);
  }
}

void CollectScripts(const std::string& gameDir, bool bytecode, PackPlan& plan, Problems& problems) {
  const auto& roots = GF::LuaModule::vornFilePath;
  const fs::path sharedRoot = fs::path(gameDir) / roots[0];
  const std::string sharedShown(roots[0]);
  // Shared files come from the first root only and may be of other kinds than Lua; just the .lua
  // ones are compiled. They are added without `replace`, so a clash of names among them is a
  // problem.
  for (const std::string& relative : FilesBelow(sharedRoot, gameDir, problems, sharedShown)) {
    const auto assetPath = GF::Resource::ResourceManager::SharedAssetPath(relative);
    // A file without a shared asset path is passed over and is no problem.
    if (!assetPath) continue;
    AddScript(sharedRoot / relative, sharedShown + "/" + relative, relative, *assetPath, relative.ends_with(".lua"),
              bytecode, false, plan, problems);
  }
  for (const auto& rootPath : roots) {
    const fs::path root = fs::path(gameDir) / rootPath;
    // Within one root two files must not share a name; a later root replaces an earlier one's file.
    std::set<std::string> namesOfThisRoot;
    for (const std::string& relative : FilesBelow(root, gameDir, problems, std::string(rootPath))) {
      if (!relative.ends_with(".lua")) continue;
      const auto assetPath = GF::Resource::ResourceManager::ScriptAssetPath(relative);
      if (!assetPath) continue;
      const std::string shown = std::string(rootPath) + "/" + relative;
      // This has to be caught before AddScript, which runs with `replace` and would let the second
      // file of one root silently win. The set starts empty for each root, so the same name in a
      // later root passes and replaces the earlier script.
      if (!namesOfThisRoot.insert(BundleConfig::GetAssetName(*assetPath)).second) {
        problems.Add(shown, fmt::format("gives the script asset \"{0}\" a second time", *assetPath));
        continue;
      }
      AddScript(root / relative, shown, relative, *assetPath, true, bytecode, true, plan, problems);
    }
  }
}

}  // namespace gfapp::pack
