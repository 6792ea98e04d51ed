// The atlas provider answering the engine's atlas requests: at once, through the queue for "Async"
// names, and no more once it is destroyed.

#include "assets/assets_wiring.h"
#include "assets/sprite_atlas_mgr.h"
#include "assets_test_world.h"
#include "scenix/object_template.h"
#include "scenix/sprite_atlas_manager.h"

namespace bundle_test {
namespace {

using Atlas = std::shared_ptr<scenix::SpriteAtlas>;

// Sets up one bundle holding two atlases and a text asset, then attaches the provider through the
// startup seam that ConnectAssets fills in. The atlas manager is static, so it is reset before and
// after a test; otherwise subscribers and supplied atlases would leak into the next one.
class SpriteAtlasMgrTest : public AssetsWorld {
 protected:
  void SetUp() override {
    AssetsWorld::SetUp();
    scenix::SpriteAtlasManager::ResetForTests();
    constexpr const char* kSprites = R"({"texture": "Icons", "sprites": [{"name": "Knight"}]})";
    scenix::BundleContents atlases;
    atlases.objects.push_back({"atlas/icons", scenix::AssetType::SpriteAtlas, kSprites});
    atlases.objects.push_back({"atlas/asyncicons", scenix::AssetType::SpriteAtlas, kSprites});
    // An entry of another type under the atlas prefix: the asset is found, yet the request must
    // still answer null.
    atlases.objects.push_back({"atlas/notanatlas", scenix::AssetType::TextAsset, "text"});
    PutContents("atlas@1", atlases);
    GF::StartupSeams seams;
    GF::Resource::ConnectAssets(seams);
    holder = scenix::GameObject::Create("Main");
    seams.ensureSpriteAtlasMgr(*holder);
    // The second call must find the component already there. A second provider would subscribe
    // again and answer requests twice.
    seams.ensureSpriteAtlasMgr(*holder);
    provider = holder->GetComponent<SpriteAtlasMgr>();
  }
  void TearDown() override {
    scenix::SpriteAtlasManager::ResetForTests();
    AssetsWorld::TearDown();
  }

  std::shared_ptr<scenix::GameObject> holder;
  std::shared_ptr<SpriteAtlasMgr> provider;
};

TEST_F(SpriteAtlasMgrTest, AnswersAtOnceAndKeepsTheReference) {
  EXPECT_EQ(holder->GetComponents<SpriteAtlasMgr>().size(), 1u);
  Atlas atlas = scenix::SpriteAtlasManager::RequestAtlas("icons");
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Info, "OnAtlasRequested: Atlas/icons"));
  // The count stays at 1 after the answer because the provider holds on to its load.
  EXPECT_EQ(CacheCount("atlas/icons"), 1u);
  EXPECT_EQ(scenix::SpriteAtlasManager::Supplied("icons"), atlas);
  EXPECT_EQ(scenix::SpriteAtlasManager::RequestAtlas("notanatlas"), nullptr);
  EXPECT_EQ(scenix::SpriteAtlasManager::RequestAtlas("missing"), nullptr);
}

TEST_F(SpriteAtlasMgrTest, ASpriteWhoseAtlasIsNotOpenIsResolvedThroughTheRequest) {
  auto sprite = scenix::ResolveAssetRef({"atlas/icons", "Knight"});
  ASSERT_TRUE(std::dynamic_pointer_cast<scenix::Sprite>(sprite));
  EXPECT_EQ(CacheCount("atlas/icons"), 1u);
}

TEST_F(SpriteAtlasMgrTest, AsyncNamesGoThroughTheQueueAndShareOneLoad) {
  std::vector<Atlas> answers;
  // Calling the provider directly lets both callbacks be watched. The second request arrives while
  // the first is pending and must join it, so the cache count ends at 1, not 2.
  provider->OnAtlasRequested("AsyncIcons", [&](const Atlas& a) { answers.push_back(a); });
  provider->OnAtlasRequested("AsyncIcons", [&](const Atlas& a) { answers.push_back(a); });
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Info, "OnAtlasRequested Async: Atlas/AsyncIcons"));
  Frames(1);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0]);
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(CacheCount("atlas/asyncicons"), 1u);
  // The engine's request gets nothing during the call; the late answer serves later uses.
  BundleMgr::UnloadBundle("atlas@1");
  // With the bundle unloaded the atlas has to be loaded again, so the answer cannot come within
  // this call.
  EXPECT_EQ(scenix::SpriteAtlasManager::RequestAtlas("AsyncIcons"), nullptr);
  Frames(3);
  EXPECT_TRUE(scenix::SpriteAtlasManager::Supplied("AsyncIcons"));
}

TEST_F(SpriteAtlasMgrTest, ADestroyedProviderAnswersNoMore) {
  scenix::Object::DestroyImmediate(provider);
  EXPECT_FALSE(scenix::SpriteAtlasManager::HasSubscribers());
  EXPECT_EQ(scenix::SpriteAtlasManager::RequestAtlas("icons"), nullptr);
  // Nothing was loaded either, so the request did not reach the destroyed provider.
  EXPECT_TRUE(BundleAssetCache::Loaded().empty());
}

}  // namespace
}  // namespace bundle_test
