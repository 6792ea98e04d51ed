#include "assets/assets_wiring.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "assets/assets_mgr.h"
#include "assets/bundle_asset.h"
#include "assets/resource_manager.h"
#include "assets/scene_manager.h"
#include "assets/sprite_atlas_mgr.h"
#include "scenix/application.h"
#include "scenix/asset_types_files.h"

namespace GF::Resource {

namespace {

// Development mode's build list: every "<name>.scene.json" below the game's Assets folder, the first
// in path order winning. Names are compared, never joined into a path.
std::shared_ptr<scenix::SceneAsset> ProjectScene(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path assets = fs::path(scenix::Application::gameDir()) / "Assets";
  std::error_code error;
  std::vector<fs::path> found;
  for (fs::recursive_directory_iterator it(assets, error), end; !error && it != end; it.increment(error))
    if (it->is_regular_file() && it->path().filename() == name + ".scene.json") found.push_back(it->path());
  if (found.empty()) return nullptr;
  std::sort(found.begin(), found.end());
  return std::dynamic_pointer_cast<scenix::SceneAsset>(scenix::LoadAssetFile(found.front().string()));
}

}  // namespace

void ConnectAssets(StartupSeams& seams) {
  seams.ensureAssetsMgr = [](scenix::GameObject& holder) {
    if (!holder.GetComponent<AssetsMgr>()) holder.AddComponent<AssetsMgr>();
  };
  seams.ensureSpriteAtlasMgr = [](scenix::GameObject& holder) {
    if (!holder.GetComponent<SpriteAtlasMgr>()) holder.AddComponent<SpriteAtlasMgr>()->Init();
  };
  seams.preloadManifest = [] { ResourceManager::PreloadManifest(); };
  Bundle::BundleAssetCache::ConnectToBundleMgr();
  ResourceManager::ConnectBundleReads();
  // Development mode reads project files into the same typed objects the packer stores.
  AssetsMgr::LoadMainAssetAtPath = [](const std::string& projectPath) {
    return scenix::LoadAssetFile(scenix::Application::gameDir() + "/" + projectPath);
  };
  Scenes::SceneManager::BuildListScene() = ProjectScene;
}

}  // namespace GF::Resource
