// UI packages in bundle mode: the fixture game packed by gfhost pack and played as a Linux player.

#include <filesystem>

#include "app/pack_options.h"
#include "assets/bundle_config.h"
#include "assets/bundle_mgr.h"
#include "common/scratch_dir.h"
#include "files/res_path_mgr.h"
#include "scenix/bundle.h"
#include "shell/engine_init.h"
#include "window_fixture.h"

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using GF::Resource::Bundle::BundleMgr;

// Packs a copy of the fixture game and plays it from the resulting bundles. SetUp replaces the
// base version instead of calling it, because that one starts in the editor with bundles off;
// Start and the base TearDown are still shared.
class WindowBundleTest : public WindowTest {
 protected:
  void SetUp() override {
    clock = scenix::Engine::ResetForTests();
    scenix::Log::SetConsoleOutput(false);
    const fs::path game = scratch.path() / "game";
    // Works on a copy, so the shared fixture folder is not touched by what the packer writes.
    fs::copy(FixtureGame(), game, fs::copy_options::recursive);
    gfapp::PackOptions options;
    options.gameDir = game.string();
    options.platform = "linux";
    // A failure here leaves SetUp at once; googletest then skips the test body but still runs
    // TearDown.
    ASSERT_EQ(gfapp::Pack(options), 0);
    GlobalConfig::IsUsedBundle = true;  // the packer runs as the editor without bundles
    scenix::Application::Configure(scenix::Application::ForGame(game.string(), scenix::RuntimePlatform::LinuxPlayer,
                                                                (scratch.path() / "data").string()));
    // Order matters: the state left by the packer is dropped, the path manager is made for the new
    // settings, the manifest is loaded, and then the UI starts on top of them.
    ResetAssetLayer();
    ResPathMgr::Instance();
    GF::Resource::ResourceManager::PreloadManifest();
    Start();
  }

  void TearDown() override {
    // The base step releases the windows and packages first, while the asset layer that holds
    // their bundles still exists.
    WindowTest::TearDown();
    ResetAssetLayer();
  }

  static void ResetAssetLayer() {
    GF::Resource::ResourceManager::DisposeAll();
    EngineInit::UnloadForTests();
    ResPathMgr::ResetForTests();
  }

  // True only for a bundle that is both on record and alive; a destroyed bundle that still had an
  // entry would not count.
  static bool Loaded(const std::string& bundleName) {
    BundleMgr::Bundle bundle;
    return BundleMgr::TryGet(bundleName, bundle) && scenix::IsAlive(bundle);
  }

  gftest::ScratchDir scratch;
};

TEST_F(WindowBundleTest, APackageLeavesWithItsBundlesWhenItsLastUserReleasesIt) {
  PaneManager::Show("Login", "LoginWindow", {});
  PaneManager::Show("Bag", "BagWindow", {});
  for (const char* bundle : {"ui_login_pkg@2", "ui_bag_pkg@2", "ui_bag_atlas@2", "ui_common_pkg@2", "ui_common_atlas@2"})
    EXPECT_TRUE(Loaded(bundle)) << bundle;
  EXPECT_EQ(PanePackage::RefCount("Common"), 2);  // once per package that needs it

  // Closing Login takes Common from 2 to 1, so its bundles stay. Closing Bag takes it to 0, and
  // both of its bundles go with it.
  PaneManager::Dispose("Login", "LoginWindow");
  EXPECT_FALSE(Loaded("ui_login_pkg@2"));
  EXPECT_TRUE(Loaded("ui_common_pkg@2"));
  PaneManager::Dispose("Bag", "BagWindow");
  EXPECT_FALSE(Loaded("ui_bag_atlas@2"));
  EXPECT_FALSE(Loaded("ui_common_pkg@2"));
  EXPECT_FALSE(Loaded("ui_common_atlas@2"));
  EXPECT_EQ(PanePackage::RefCount("Common"), 0);
  EXPECT_FALSE(PanePackage::IsExistPackage("Common"));
  // Released again after its removal: its count goes below zero and the release fails.
  PanePackage::Retain("Login");
  EXPECT_THROW(PanePackage::Release("Login"), GF::KeyNotFoundError);
}

TEST_F(WindowBundleTest, AMarkedPackageLoadsFromItsDescriptionBundleAlone) {
  PanePackage::IgnoreResBundle("Bag");
  // Marking twice is the same as marking once: the single UnIgnoreResBundle below is enough to
  // lift it.
  PanePackage::IgnoreResBundle("Bag");
  EXPECT_TRUE(PanePackage::IsIgnoreResBundle("Bag"));
  scenix::LogCapture log;
  PanePackage::AddPackage("Bag");
  EXPECT_TRUE(Loaded("ui_bag_pkg@2"));
  EXPECT_FALSE(Loaded("ui_bag_atlas@2"));
  EXPECT_FALSE(PanePackage::GetPackage("Bag")->GetItem("slot")->texture());  // not in the description bundle
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "the resource slot.png cannot be loaded"));

  PanePackage::UnIgnoreResBundle("Bag");
  EXPECT_FALSE(Loaded("ui_bag_atlas@2"));  // only later loads change
  // The package has to be removed and added again before the lifted mark has an effect.
  PanePackage::RemovePackage("Bag");
  PanePackage::AddPackage("Bag");
  EXPECT_TRUE(PanePackage::GetPackage("Bag")->GetItem("slot")->texture());
}

TEST_F(WindowBundleTest, ClearForgetsThePackagesButLeavesTheirBundlesForTheNextAdd) {
  PanePackage::AddPackage("Login");
  PanePackage::Retain("Login");
  PanePackage::Clear();
  EXPECT_FALSE(PanePackage::IsExistPackage("Login"));
  // The Retain above is forgotten too, so no old hold carries over to the next add.
  EXPECT_EQ(PanePackage::RefCount("Login"), 0);
  EXPECT_TRUE(paneui::UIPackage::GetPackages().empty());
  EXPECT_TRUE(Loaded("ui_login_pkg@2"));
  PanePackage::AddPackage("Login");
  EXPECT_TRUE(PanePackage::GetPackage("Login"));
  // Counting starts afresh after Clear: the one hold comes from Login, added again just above.
  EXPECT_EQ(PanePackage::RefCount("Common"), 1);
}

TEST_F(WindowBundleTest, TheEditorWithBundlesKeepsTheBundlesOfARemovedPackage) {
  // Changes the platform alone; the packed game folder and IsUsedBundle = true stay as SetUp left
  // them.
  auto settings = scenix::Application::Settings();
  settings.platform = scenix::RuntimePlatform::WindowsEditor;
  scenix::Application::Configure(settings);
  PanePackage::AddPackage("Login");
  PanePackage::RemovePackage("Login");
  EXPECT_FALSE(PanePackage::IsExistPackage("Login"));
  // In the player the same step unloads the bundle once the last user is gone; in the editor the
  // package goes and its bundle remains.
  EXPECT_TRUE(Loaded("ui_login_pkg@2"));
}

}  // namespace
}  // namespace ui_test
