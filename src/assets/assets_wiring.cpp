#include "assets/assets_wiring.h"

#include "assets/assets_mgr.h"
#include "assets/bundle_asset.h"
#include "assets/resource_manager.h"
#include "assets/sprite_atlas_mgr.h"
#include "scenix/application.h"
#include "scenix/asset_types_files.h"

namespace GF::Resource {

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
}

}  // namespace GF::Resource
