/*
 * Gives asset tests a small bundle world in which paths resolve to known bundles and references
 * can be counted. The configuration maps an asset path to a bundle name, the bundle layer opens
 * that bundle, and the cache keeps the loaded asset with its count. The queue, the sweep callbacks
 * and the cache are static, so they are cleared both before and after a test.
 */
#pragma once
// A bundle world with an asset manager: a configuration bundle that puts each folder into its own
// bundle, text, atlas and script bundles, and the asset layer's seams connected.

#include <memory>
#include <string>
#include <vector>

#include "assets/assets_mgr.h"
#include "assets/bundle_asset.h"
#include "assets/resource_manager.h"
#include "bundle_test_world.h"
#include "files/file_utils.h"
#include "scenix/asset_types.h"

namespace bundle_test {

using GF::Resource::AssetsMgr;
using GF::Resource::ResourceManager;
using GF::Resource::Bundle::BundleAssetCache;

class AssetsWorld : public BundleWorld {
 protected:
  void SetUp() override {
    BundleWorld::SetUp();
    scenix::BundleContents config;
    // Strategy 1 names a bundle after the asset's folder, so text/a belongs to text@1 and
    // luac/a/b/c to luac_a_b@1. The bundle names below have to agree with this.
    config.objects.push_back({"bundle", scenix::AssetType::TextAsset, R"([
      {"DirPath": "Assets/BundleResources/Text", "Strategy": 1, "UsedMD5": false},
      {"DirPath": "Assets/BundleResources/Atlas", "Strategy": 1, "UsedMD5": false},
      {"DirPath": "Assets/BundleResources/Luac", "Strategy": 1, "UsedMD5": false}
    ])"});
    PutContents(GF::Utils::FileUtils::md5("configbundle@1"), config);
    PutBundle("text@1", {"text/a", "text/b", "text/c"}, "!");
    scenix::BundleContents atlas;
    atlas.objects.push_back({"atlas/icons", scenix::AssetType::SpriteAtlas,
                             R"({"texture": "Icons", "sprites": [{"name": "Knight", "rect": [0, 0, 8, 8]},
                                                                  {"name": "coin", "rect": [8, 0, 8, 8]}]})"});
    PutContents("atlas@1", atlas);
    PutBundle("luac_a_b@1", {"luac/a/b/c"}, " -- script");
    PutManifest({});
    // Must follow the writing of the configuration bundle, so that the next lookup reads this text
    // and not an earlier list.
    BundleConfig::Reset();
    BundleAssetCache::ConnectToBundleMgr();
    ResourceManager::ConnectBundleReads();
    ResetAssets();
    mgr = AssetsMgr::Inst();
  }

  void TearDown() override {
    ResetAssets();
    ResourceManager::BundleReads() = {};
    BundleWorld::TearDown();
  }

  static void ResetAssets() {
    AssetsMgr::resAsyncLoadAsset = {};
    AssetsMgr::AssetsExpireCheck.clear();
    BundleAssetCache::Clear();
  }

  // Returns 0 for an absent key. The key is compared as given, so callers pass it in the exact
  // case it was stored in.
  static std::uint32_t CacheCount(const std::string& key) {
    auto it = BundleAssetCache::Loaded().find(key);
    return it == BundleAssetCache::Loaded().end() ? 0u : it->second->RefCount;
  }

  static std::string TextOf(const std::shared_ptr<scenix::Object>& object) {
    auto text = std::dynamic_pointer_cast<scenix::TextAsset>(object);
    return text ? text->text() : "<not a text>";
  }

  std::shared_ptr<AssetsMgr> mgr;
};

}  // namespace bundle_test
