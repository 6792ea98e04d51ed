// Cache references through the facade down to the bundle, sprite keys, teardown and reload, and the
// bundle-mode script reads.

#include <string>

#include "assets_test_world.h"
#include "gflua/util_module.h"

namespace bundle_test {
namespace {

using Loaded = std::shared_ptr<scenix::Object>;

class AssetCacheTest : public AssetsWorld {};

// Each load takes one reference on the cache entry and one on the bundle, so two loads give 2 and
// 2 although the path's case differs. The first release leaves one reference, which keeps text@1
// open. The second brings the count to zero, which removes the entry and closes the bundle. A
// third release finds no entry and returns false.
TEST_F(AssetCacheTest, ReleasesGoBackThroughTheCacheToTheBundle) {
  ASSERT_TRUE(ResourceManager::LoadAsset("Text/A"));
  ASSERT_TRUE(ResourceManager::LoadAsset("text/a"));
  EXPECT_EQ(CacheCount("text/a"), 2u);
  EXPECT_EQ(RefCount("text@1"), 2u);

  EXPECT_TRUE(ResourceManager::Release("TEXT/A"));
  EXPECT_EQ(CacheCount("text/a"), 1u);
  EXPECT_TRUE(IsOpen("text@1"));
  EXPECT_TRUE(ResourceManager::Release("text/a"));
  EXPECT_FALSE(BundleAssetCache::Contains("text/a"));
  EXPECT_FALSE(IsOpen("text@1"));
  EXPECT_FALSE(ResourceManager::Release("text/a"));
}

// Load opens the bundle but puts no entry for text/a in the asset cache. Release works from such
// an entry, so here it returns false.
TEST_F(AssetCacheTest, ABundleOpenedWithoutAReferenceHasNothingToRelease) {
  EXPECT_TRUE(ResourceManager::Load("text/a", true));
  EXPECT_FALSE(ResourceManager::Release("text/a"));
}

// UnloadBundle is given an asset path, not a bundle name. text/a and text/b both live in text@1,
// so unloading through the first also drops the entry of the second, and its later release returns
// false.
TEST_F(AssetCacheTest, UnloadingABundleDropsItsCachedAssets) {
  ASSERT_TRUE(ResourceManager::LoadText("text/a"));
  ASSERT_TRUE(ResourceManager::LoadBytes("text/b"));
  ResourceManager::UnloadBundle("text/a");
  EXPECT_TRUE(BundleAssetCache::Loaded().empty());
  EXPECT_FALSE(ResourceManager::Release("text/b"));
}

// The load happens before the type is checked, so the atlas is cached with one reference even
// though the caller gets nullopt. That reference still has to be given back.
TEST_F(AssetCacheTest, LoadTextOfSomethingElseIsNoneButKeepsItsReference) {
  EXPECT_EQ(ResourceManager::LoadText("atlas/icons"), std::nullopt);
  EXPECT_EQ(CacheCount("atlas/icons"), 1u);
  EXPECT_EQ(ResourceManager::LoadText("text/c"), "text/c!");
}

TEST_F(AssetCacheTest, SynchronousSpritesReferenceTheAtlasOnly) {
  auto knight = ResourceManager::LoadSprite("Atlas/Icons", "Knight");
  ASSERT_TRUE(std::dynamic_pointer_cast<scenix::Sprite>(knight));
  // The same sprite object comes back for both spellings of the atlas path. The reference is
  // counted on the atlas, which now stands at 2, and no entry exists under the sprite's name.
  EXPECT_EQ(ResourceManager::LoadSprite("atlas/icons", "Knight"), knight);
  EXPECT_EQ(CacheCount("atlas/icons"), 2u);
  EXPECT_FALSE(BundleAssetCache::Contains("Knight"));
  EXPECT_EQ(ResourceManager::LoadSprite("atlas/icons", "nobody"), nullptr);
  EXPECT_EQ(ResourceManager::LoadSprite("text/a", "Knight"), nullptr);  // not an atlas
}

TEST_F(AssetCacheTest, QueuedSpritesAreCachedUnderTheirNameAsPassed) {
  std::vector<Loaded> answers;
  ResourceManager::LoadSpriteAsync("Atlas/Icons", "Knight", [&](const Loaded& o) { answers.push_back(o); });
  ResourceManager::LoadSpriteAsync("atlas/icons", "Knight", [&](const Loaded& o) { answers.push_back(o); });
  // The manager is new, so its start-up flush is still on and one frame answers both requests.
  Frames(1);
  ASSERT_EQ(answers.size(), 2u);
  ASSERT_TRUE(std::dynamic_pointer_cast<scenix::Sprite>(answers[0]));
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(CacheCount("Knight"), 2u);  // the second answer took the cached entry
  EXPECT_FALSE(BundleAssetCache::Contains("knight"));

  // Cached: answered at once, one more reference, nothing queued.
  bool called = false;
  // The callback runs inside the call, before any frame passes, so the captured flag can be
  // checked on the next line.
  ResourceManager::LoadSpriteAsync("atlas/icons", "Knight", [&](const Loaded& o) { called = o == answers[0]; });
  EXPECT_TRUE(called);
  EXPECT_TRUE(AssetsMgr::resAsyncLoadAsset.loadList.empty());
  EXPECT_EQ(CacheCount("Knight"), 3u);
  // Releases lowercase their key, so a capitalised sprite name is never found by one.
  EXPECT_FALSE(ResourceManager::Release("Knight"));
  EXPECT_EQ(CacheCount("Knight"), 3u);
}

TEST_F(AssetCacheTest, DisposeAllThenReloadsConfigurationAndManifest) {
  ResourceManager::PreloadManifest();
  ASSERT_TRUE(BundleMgr::Manifest());
  ASSERT_TRUE(ResourceManager::LoadAsset("text/a"));
  // Left in the queue on purpose, with no frame run after it, so that DisposeAll has a pending
  // request to drop as well as a cached asset and an open bundle.
  mgr->LoadAssetAsync("text/b", nullptr);

  ResourceManager::DisposeAll();
  EXPECT_TRUE(BundleAssetCache::Loaded().empty());
  EXPECT_TRUE(AssetsMgr::resAsyncLoadAsset.loadList.empty());
  EXPECT_TRUE(scenix::AssetBundle::GetAllLoadedAssetBundles().empty());
  EXPECT_FALSE(BundleMgr::Manifest());

  // The configuration comes back with the next lookup, the manifest with the next preload.
  EXPECT_EQ(TextOf(ResourceManager::LoadAsset("text/a")), "text/a!");
  // The count is 1 and not 2 because the reference taken before DisposeAll went with its entry.
  // This load starts a new one.
  EXPECT_EQ(CacheCount("text/a"), 1u);
  ResourceManager::PreloadManifest();
  EXPECT_TRUE(BundleMgr::Manifest());
}

// Both spellings must lead to the lowercase, extensionless key luac/a/b/c. If a backslash survived
// into the key, the second pass would make an entry of its own.
TEST_F(AssetCacheTest, ScriptPathsWithEitherSeparatorLoadTheSameAsset) {
  for (const char* path : {"a\\b\\c.lua", "a/b/c.lua"}) {
    auto asset = ResourceManager::ScriptAssetPath(path);
    ASSERT_TRUE(asset) << path;
    EXPECT_EQ(ResourceManager::BundleBytes(*asset), "luac/a/b/c -- script") << path;
  }
  // The loop ran twice, so one entry with two references shows that the second pass reused the
  // cached asset.
  EXPECT_EQ(BundleAssetCache::Loaded().size(), 1u);
  EXPECT_EQ(CacheCount("luac/a/b/c"), 2u);
  // The utility script is the exception: it gets no bundle path even in bundle mode, so a caller
  // has to handle nullopt.
  EXPECT_EQ(ResourceManager::ScriptAssetPath(gflua::kUtilityScriptPath), std::nullopt);
}

class AssetSweepTest : public AssetsWorld {
 protected:
  // Frames of a quarter second of game time each (unscaled).
  void Quarters(int count) {
    // A step of 0.25 is exact in binary, so the sums have no rounding error and a test can name
    // the very frame on which a sweep falls due.
    for (int i = 0; i < count; ++i) {
      clock->Advance(0.25);
      scenix::Engine::Get().Step();
    }
  }
  int sweeps = 0;
};

TEST_F(AssetSweepTest, SweepsEverySixtySecondsOfGameTime) {
  // The list is static while the lambda captures this fixture. ResetAssets in TearDown clears the
  // list, so the callback does not outlive the test.
  AssetsMgr::AssetsExpireCheck.push_back([this] { ++sweeps; });
  // 239 frames make 59.75 seconds, just short of the interval. The next frame reaches 60 and
  // sweeps once, and 240 more reach 120 for the second sweep.
  Quarters(239);
  EXPECT_EQ(sweeps, 0);
  Quarters(1);
  EXPECT_EQ(sweeps, 1);
  Quarters(240);
  EXPECT_EQ(sweeps, 2);
}

TEST_F(AssetSweepTest, APausedClockOrTheSwitchOffStopsTheSweep) {
  AssetsMgr::AssetsExpireCheck.push_back([this] { ++sweeps; });
  scenix::Time::set_timeScale(0);
  // 400 frames are 100 seconds of clock time, well past the interval, but at a time scale of 0 no
  // game time passes.
  Quarters(400);
  EXPECT_EQ(sweeps, 0);
  scenix::Time::set_timeScale(1);
  mgr->AutoUnloadUsedAsset = false;
  Quarters(400);
  EXPECT_EQ(sweeps, 0);
  mgr->AutoUnloadUsedAsset = true;
  Quarters(240);
  EXPECT_EQ(sweeps, 1);
}

TEST_F(AssetSweepTest, TheSweepFreesWhatOnlyTheEngineHolds) {
  auto cached = ResourceManager::LoadAsset("text/a");
  BundleMgr::Bundle bundle;
  ASSERT_TRUE(BundleMgr::TryGet("text@1", bundle));
  // text/b is loaded straight from the bundle, so it has no cache entry, and the weak pointer does
  // not keep it alive. text/c is loaded the same way but is held by a local pointer.
  std::weak_ptr<scenix::Object> loose = bundle->LoadAsset("text/b");
  auto held = bundle->LoadAsset("text/c");
  std::weak_ptr<scenix::Object> weakCached = cached;
  // Drops the test's own pointer so that the cache entry is what keeps text/a alive through the
  // sweep.
  cached.reset();
  ASSERT_FALSE(loose.expired());

  mgr->UnloadUnusedAssets();
  EXPECT_TRUE(loose.expired());
  EXPECT_FALSE(weakCached.expired());  // the cache holds it
  EXPECT_FALSE(weakCached.lock()->IsDestroyed());
  EXPECT_FALSE(held->IsDestroyed());
  // A freed object loads again from the open bundle.
  EXPECT_EQ(TextOf(bundle->LoadAsset("text/b")), "text/b!");
}

TEST_F(AssetSweepTest, AnAtlasStaysWhileOneOfItsSpritesIsHeld) {
  ASSERT_TRUE(ResourceManager::Load("atlas/icons", false));
  BundleMgr::Bundle bundle;
  ASSERT_TRUE(BundleMgr::TryGet("atlas@1", bundle));
  // The atlas pointer is a temporary that ends with this statement. From here on the test holds
  // the sprite and watches the atlas through a weak pointer, so an atlas that survives the first
  // sweep does so through its sprite.
  auto sprite = bundle->LoadAsset<scenix::SpriteAtlas>("atlas/icons")->GetSprite("Knight");
  std::weak_ptr<scenix::Object> atlas = bundle->LoadAsset("atlas/icons");
  mgr->UnloadUnusedAssets();
  EXPECT_FALSE(atlas.expired());
  EXPECT_FALSE(sprite->IsDestroyed());
  sprite.reset();
  mgr->UnloadUnusedAssets();
  EXPECT_TRUE(atlas.expired());
}

}  // namespace
}  // namespace bundle_test
