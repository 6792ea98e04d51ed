// Development mode: assets straight from the project's source folder, uncached.

#include "assets/assets_wiring.h"
#include "assets_test_world.h"

namespace bundle_test {
namespace {

using Loaded = std::shared_ptr<scenix::Object>;

class AssetEditorTest : public AssetsWorld {
 protected:
  // The base SetUp prepares a bundle world, so the switch to development mode has to follow it.
  // ConnectAssets then installs the loader that reads source files. The two Text/A files differ in
  // extension and content, so a test can tell which one was picked.
  void SetUp() override {
    AssetsWorld::SetUp();
    Identity(scenix::RuntimePlatform::WindowsEditor);
    GlobalConfig::IsUsedBundle = false;
    GF::StartupSeams seams;
    GF::Resource::ConnectAssets(seams);
    Put("Assets/BundleResources/Text/A.txt", "loose a");
    Put("Assets/BundleResources/Text/A.bytes", "bytes win over txt");
    Put("Assets/BundleResources/Text/Only.txt", "only");
    Put("Assets/BundleResources/Atlas/Icons.atlas.json", R"({"texture": "Icons", "sprites": [{"name": "Knight"}]})");
  }
  void TearDown() override {
    // The loader is a static hook. Left installed, it would carry over into tests that run later
    // in the same process.
    AssetsMgr::LoadMainAssetAtPath = nullptr;
    AssetsWorld::TearDown();
  }
};

// With no extension given, .bytes is tried before .txt, so Text/A resolves to the .bytes file.
// Naming txt overrides that order. A missing file and a path that climbs out with ".." both give
// nullopt.
TEST_F(AssetEditorTest, FindsFilesByTheExtensionListThenByName) {
  EXPECT_EQ(AssetsMgr::GetEditorPath("Text/A", ""), "Assets/BundleResources/Text/A.bytes");
  EXPECT_EQ(AssetsMgr::GetEditorPath("Text/A", "txt"), "Assets/BundleResources/Text/A.txt");
  EXPECT_EQ(AssetsMgr::GetEditorPath("Atlas/Icons", ""), "Assets/BundleResources/Atlas/Icons.atlas.json");
  EXPECT_EQ(AssetsMgr::GetEditorPath("text/only", ""), "Assets/BundleResources/Text/Only.txt");  // as on the editor's disks
  EXPECT_EQ(AssetsMgr::GetEditorPath("Text/None", ""), std::nullopt);
  EXPECT_EQ(AssetsMgr::GetEditorPath("../outside", ""), std::nullopt);
}

TEST_F(AssetEditorTest, LoadsUncachedThroughTheInstalledLoader) {
  EXPECT_EQ(TextOf(mgr->LoadAsset("Text/Only", "")), "only");
  EXPECT_TRUE(BundleAssetCache::Loaded().empty());
  EXPECT_TRUE(BundleMgr::BundleRefInfos().empty());
  EXPECT_TRUE(std::dynamic_pointer_cast<scenix::Sprite>(ResourceManager::LoadSprite("Atlas/Icons", "Knight")));

  EXPECT_EQ(mgr->LoadAsset("Text/None", "txt"), nullptr);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "GetAssetEditor 获取资源失败 Text/None，txt"));
  // The file still exists, so this failure comes from the absent loader and is logged with a
  // different message from the missing file above.
  AssetsMgr::LoadMainAssetAtPath = nullptr;
  EXPECT_EQ(mgr->LoadAsset("Text/Only", ""), nullptr);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "资源加载失败"));
}

TEST_F(AssetEditorTest, QueuedLoadsMarkTheirSuccess) {
  // With the flush off, the request goes through the one-at-a-time routine, and a source file is
  // still answered within one frame.
  mgr->FlushAllAsyncRequests = false;
  Loaded answer;
  auto handle = mgr->LoadAssetAsync("Text/Only", [&](const Loaded& o) { answer = o; });
  Frames(1);
  EXPECT_TRUE(handle->IsDone);
  EXPECT_TRUE(handle->Success);
  EXPECT_EQ(TextOf(answer), "only");
}

TEST_F(AssetEditorTest, TheStartUpSeamAddsOneAssetManager) {
  GF::StartupSeams seams;
  GF::Resource::ConnectAssets(seams);
  auto holder = scenix::GameObject::Create("Main");
  // The start-up hook may run more than once on the same object. The second call must find the
  // existing component and not add another.
  seams.ensureAssetsMgr(*holder);
  seams.ensureAssetsMgr(*holder);
  EXPECT_EQ(holder->GetComponents<AssetsMgr>().size(), 1u);
}

}  // namespace
}  // namespace bundle_test
