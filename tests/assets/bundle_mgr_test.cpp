// Reference counting, dependencies, forced unloads and the open paths of the bundle manager.

#include "assets/bundle_mgr.h"

#include "android/package_archive.h"
#include "android/package_writer.h"
#include "bundle_test_world.h"
#include "scenix/asset_types.h"

namespace bundle_test {
namespace {

using GF::Resource::Bundle::BundleAsset;
using scenix::LogLevel;

// Stands in for a cached asset of the asset manager: the manager only stores and hands back the pointer.
std::shared_ptr<BundleAsset> FakeAsset() {
  // The aliasing constructor shares ownership of the int but exposes its address under the asset
  // type. The pointer may be compared and stored but not dereferenced. Assets alive at the same
  // time have different addresses, so tests can tell them apart.
  auto owner = std::make_shared<int>(0);
  return std::shared_ptr<BundleAsset>(owner, reinterpret_cast<BundleAsset*>(owner.get()));
}

class BundleMgrTest : public BundleWorld {
 protected:
  // x depends on y; z depends on y and w; y depends on v.
  void PutGraph() {
    // Only direct dependencies are listed; the manager works out the indirect ones. The manifest
    // and the bundles must be on disk before Init, which opens the platform bundle and reads the
    // manifest from it.
    PutManifest({{"x", {"y"}}, {"y", {"v"}}, {"z", {"y", "w"}}, {"v", {}}, {"w", {}}});
    for (const char* name : {"x", "y", "z", "v", "w"}) PutBundle(name, {std::string("asset/") + name});
    BundleMgr::Init();
  }

  std::string TextOf(const BundleMgr::Bundle& bundle, const std::string& name) {
    auto text = bundle ? bundle->LoadAsset<scenix::TextAsset>(name) : nullptr;
    return text ? text->text() : "<none>";
  }
};

TEST_F(BundleMgrTest, InitOpensThePlatformBundleAndItsManifestOnce) {
  EXPECT_TRUE(BundleMgr::GetDependencies("x").empty());  // no manifest yet
  PutGraph();
  ASSERT_TRUE(BundleMgr::PlatformBundle());
  ASSERT_TRUE(BundleMgr::Manifest());
  // The lookup ignores case, and the result holds indirect dependencies too: x needs y and y needs
  // v, which gives v and y.
  EXPECT_THAT(BundleMgr::GetDependencies("X"), ::testing::ElementsAre("v", "y"));
  EXPECT_FALSE(IsOpen("Windows"));  // the platform bundle is not in the open-bundle table
  // A second Init has to keep the same platform bundle object, not open the file again.
  auto platform = BundleMgr::PlatformBundle();
  BundleMgr::Init();
  EXPECT_EQ(BundleMgr::PlatformBundle(), platform);
}

// The manifest of a downloaded platform bundle is outside input: its names must not lead out of the folders.
TEST_F(BundleMgrTest, ManifestNamesThatLeaveTheBundleFolderAreRefused) {
  // Seen from the writable folder data/Bundles/Windows, three steps up reach the root, so the name
  // leads to the real bundle put at outside/atlas_common@2. The file exists, so it stays closed
  // because of its name and not because it is missing.
  const std::string escape = "../../../outside/atlas_common@2";
  PutManifest({{"x", {escape, "y"}}});
  PutBundle("x", {"x/a"});
  PutBundle("y", {"y/a"});
  Put("outside/atlas_common@2", scenix::WriteBundle({}));  // where the escaping name leads
  BundleMgr::Init();
  // A refused dependency does not fail the bundle that lists it: x still opens, and so does its
  // other dependency y.
  ASSERT_TRUE(BundleMgr::Load("x", true));
  EXPECT_TRUE(IsOpen("y"));
  EXPECT_FALSE(IsOpen(escape));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Rejected bundle name: " + escape + " (\"..\" segment)"));

  auto host = NewHost();
  // The same name check covers a name passed in directly, and the asynchronous path as well as the
  // synchronous one.
  host->StartCoroutine(BundleMgr::LoadAsync("/etc/passwd", true));
  Frames(3);
  EXPECT_FALSE(IsOpen("/etc/passwd"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Rejected bundle name: /etc/passwd (absolute path)"));
}

TEST_F(BundleMgrTest, InitDoesNothingWithoutBundleMode) {
  PutManifest({{"x", {"y"}}});
  // The platform bundle is on disk, so the flag alone keeps Init from opening it.
  GlobalConfig::IsUsedBundle = false;
  BundleMgr::Init();
  EXPECT_FALSE(BundleMgr::PlatformBundle());
  EXPECT_TRUE(BundleMgr::GetDependencies("x").empty());
}

TEST_F(BundleMgrTest, OpeningTwiceRetainsTheDependencyOnce) {
  PutGraph();
  ASSERT_TRUE(BundleMgr::Load("x", true));
  EXPECT_EQ(RefCount("x"), 1u);
  EXPECT_EQ(RefCount("y"), 1u);
  EXPECT_EQ(RefCount("v"), 2u);  // once for x's first open, once for y's
  // Opening x again only adds to its own count. Dependencies are retained on the first open, so y
  // stays at 1.
  ASSERT_TRUE(BundleMgr::Load("x", true));
  EXPECT_EQ(RefCount("x"), 2u);
  EXPECT_EQ(RefCount("y"), 1u);

  BundleMgr::Release("x");
  EXPECT_TRUE(IsOpen("x"));
  // The count of x goes from 2 to 1 to 0. Reaching 0 closes x and releases y and v; y then reaches
  // 0 and gives back its own hold on v, which brings v from 2 to 0.
  BundleMgr::Release("x");
  for (const char* name : {"x", "y", "v"}) {
    EXPECT_FALSE(IsOpen(name)) << name;
    EXPECT_FALSE(BundleMgr::BundleRefInfos().count(name)) << name;
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(BundleMgrTest, ASharedDependencyStaysWhileAnotherBundleHoldsIt) {
  PutGraph();
  BundleMgr::Load("x", true);
  BundleMgr::Load("z", true);
  // x and z each hold y once. Releasing x takes y to 1, and only the release of z lets it close.
  EXPECT_EQ(RefCount("y"), 2u);
  BundleMgr::Release("x");
  EXPECT_FALSE(IsOpen("x"));
  EXPECT_TRUE(IsOpen("y"));
  EXPECT_TRUE(IsOpen("v"));
  EXPECT_EQ(RefCount("y"), 1u);
  BundleMgr::Release("z");
  for (const char* name : {"z", "y", "v", "w"}) EXPECT_FALSE(IsOpen(name)) << name;
}

TEST_F(BundleMgrTest, OpeningWithoutDepthTakesNoReferenceOnTheBundleItself) {
  PutGraph();
  // With false as the second argument x opens and its dependencies are retained, but x gets no
  // record of its own. The later Release therefore finds nothing to count down and reports an
  // error.
  ASSERT_TRUE(BundleMgr::Load("x", false));
  EXPECT_FALSE(BundleMgr::BundleRefInfos().count("x"));
  EXPECT_EQ(RefCount("y"), 1u);
  BundleMgr::Release("x");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Release 失败：文件不存在 x"));
}

TEST_F(BundleMgrTest, AReleaseBelowZeroIsRefusedWithTheSecondText) {
  BundleMgr::Retain("never-opened", nullptr);  // a record may exist for a bundle that is not open
  BundleMgr::Release("never-opened");
  // RefCount gives 0 for a missing record as well, so the record's presence has to be checked
  // separately.
  ASSERT_TRUE(BundleMgr::BundleRefInfos().count("never-opened"));  // not open, so its record stays
  EXPECT_EQ(RefCount("never-opened"), 0u);
  // The count is already 0 here. The release is refused before it subtracts, so the unsigned count
  // cannot wrap round to a huge value.
  BundleMgr::Release("never-opened");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Release 失败：文件引用计数小于1 never-opened"));
  EXPECT_EQ(RefCount("never-opened"), 0u);
}

TEST_F(BundleMgrTest, RetainRecordsEachAssetOnceAndStampsTheTime) {
  auto asset = FakeAsset();
  BundleMgr::Retain("x", asset);
  BundleMgr::Retain("x", asset);
  // A null asset still adds to the count but is not stored. Three calls give a count of 3, while
  // the set holds just the one asset that was passed twice.
  BundleMgr::Retain("x", nullptr);
  const auto& info = BundleMgr::BundleRefInfos().at("x");
  EXPECT_EQ(info.RelPath, "x");
  EXPECT_EQ(info.RefCount, 3u);
  EXPECT_EQ(info.AssetsSet.size(), 1u);
  EXPECT_GT(info.UsedAt, 1600000000);
}

TEST_F(BundleMgrTest, AForcedUnloadDropsTheCachedAssetsAndLeavesDependencies) {
  PutGraph();
  // Opened without depth, x starts with no record; the two retains below create it and tie both
  // fake assets to it.
  auto bundle = BundleMgr::Load("x", false);
  auto text = bundle->LoadAsset("asset/x");
  auto a = FakeAsset();
  auto b = FakeAsset();
  BundleMgr::Retain("x", a);
  BundleMgr::Retain("x", b);
  std::vector<std::shared_ptr<BundleAsset>> removed;
  // The hook stands in for the asset cache and notes what it is told to drop. The order of the
  // calls is not fixed, so the check accepts either one.
  BundleMgr::RemoveCachedAsset = [&](const std::shared_ptr<BundleAsset>& asset) { removed.push_back(asset); };

  BundleMgr::UnloadBundle("x");
  EXPECT_THAT(removed, ::testing::UnorderedElementsAre(a, b));
  EXPECT_FALSE(IsOpen("x"));
  EXPECT_FALSE(BundleMgr::BundleRefInfos().count("x"));
  // Assets loaded from the bundle are destroyed along with it, even while a caller still holds a
  // pointer to them.
  EXPECT_TRUE(text->IsDestroyed());
  EXPECT_TRUE(IsOpen("y"));
  // A forced unload does not give back the references x took on its dependencies, so y stays open
  // with a count of 1.
  EXPECT_EQ(RefCount("y"), 1u);
  BundleMgr::UnloadBundle("x");  // not open any more: nothing happens
}

TEST_F(BundleMgrTest, AMissingBundleIsAnErrorAndOpensNoDependency) {
  // The manifest knows "lost", but no file is written for it. The bundle's own file has to open
  // before its dependencies are touched, so the failure leaves no open y and no record behind.
  PutManifest({{"lost", {"y"}}});
  PutBundle("y", {"asset/y"});
  BundleMgr::Init();
  EXPECT_FALSE(BundleMgr::Load("lost", true));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "LoadBundleFromFile 文件加载失败，lost"));
  EXPECT_FALSE(IsOpen("y"));
  EXPECT_FALSE(BundleMgr::BundleRefInfos().count("lost"));
}

TEST_F(BundleMgrTest, TheWritableCopyWins) {
  PutBundle("x", {"asset/x"}, " from the package");
  // Both copies share a name and an asset and differ only in the text's tag, so the text read back
  // shows which file was opened.
  PutBundle("x", {"asset/x"}, " from the update", true);
  EXPECT_EQ(TextOf(BundleMgr::Load("x", false), "asset/x"), "asset/x from the update");
}

TEST_F(BundleMgrTest, TheEditorWithoutUpdatesReadsThePackageCopy) {
  Identity(scenix::RuntimePlatform::LinuxEditor);
  // Both conditions matter: with the editor platform and updates switched off, the writable copy
  // is passed over although it exists.
  GlobalConfig::IsGameUpdate = false;
  PutBundle("x", {"asset/x"}, " from the package");
  PutBundle("x", {"asset/x"}, " from the update", true);
  EXPECT_EQ(TextOf(BundleMgr::LoadBundleFromFile("x"), "asset/x"), "asset/x from the package");
}

TEST_F(BundleMgrTest, AProtectedBundleOpensAtTheOffsetOfItsName) {
  // Protection has to be on before the bundle is put, because the fixture picks the file form at
  // the moment of writing.
  SetBundleEncrypt(true);
  PutBundle("abcdefg", {"asset/a"});
  // The offset is worked out from the bundle's name, so a protected file opens correctly only
  // under the name it was written with.
  EXPECT_EQ(GF::Utils::FileUtils::FileOffset("abcdefg"), 12);
  EXPECT_EQ(TextOf(BundleMgr::Load("abcdefg", false), "asset/a"), "asset/a");

  // Read as an unprotected file, the prefix is in the way.
  ResetBundles();
  // The bundles were reset just before, as a bundle that is still open would be handed back
  // without its file being read again.
  SetBundleEncrypt(false);
  EXPECT_FALSE(BundleMgr::Load("abcdefg", false));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no GFBUNDLE mark"));
}

TEST_F(BundleMgrTest, OnAndroidTheInPackageCopyIsReadFromThePackage) {
  SetBundleEncrypt(true);
  // Set before anything is written, because it names both the bundle folder and the platform
  // bundle itself.
  platform = "Android";
  PutManifest({{"x", {"y"}}});
  PutBundle("x", {"asset/x"}, " in the package");
  PutBundle("y", {"asset/y"});
  const std::string package = (root / "game.apk").string();
  ASSERT_TRUE(android::PackAssetsFolder((root / "Assets/StreamingAssets").string(), package));
  fs::remove_all(root / "Assets/StreamingAssets");  // only the package holds them now
  auto settings =
      scenix::Application::ForGame(root.string(), scenix::RuntimePlatform::Android, (root / "data").string());
  // Identity is not used here, since it would configure the application without these two package
  // paths.
  settings.dataPath = package;
  settings.streamingAssetsPath = "jar:file://" + package + "!/assets";
  scenix::Application::Configure(settings);
  // The path manager is rebuilt after the new settings are in place, so that it works with the
  // package paths.
  ResPathMgr::ResetForTests();
  ResPathMgr::Instance();
  android::ClosePackageCache();

  BundleMgr::Init();
  EXPECT_THAT(BundleMgr::GetDependencies("x"), ::testing::ElementsAre("y"));
  EXPECT_EQ(TextOf(BundleMgr::Load("x", true), "asset/x"), "asset/x in the package");
  EXPECT_TRUE(IsOpen("y"));
  // Closes the package again before TearDown deletes the folder that holds it.
  android::ClosePackageCache();
}

TEST_F(BundleMgrTest, AnAsynchronousOpenLoadsTheDependenciesOverFrames) {
  PutGraph();
  auto host = NewHost();
  host->StartCoroutine(BundleMgr::LoadAsync("x", true));
  // StartCoroutine runs the routine up to its first wait, so the request and the task are
  // registered before any frame has passed.
  EXPECT_TRUE(BundleMgr::HasPendingRequest("x"));
  EXPECT_TRUE(BundleMgr::HasRunningTask("x"));
  EXPECT_FALSE(IsOpen("x"));
  Frames(10);
  EXPECT_FALSE(BundleMgr::HasPendingRequest("x"));
  EXPECT_FALSE(BundleMgr::HasRunningTask("x"));
  EXPECT_TRUE(IsOpen("x"));
  EXPECT_EQ(RefCount("x"), 1u);
  EXPECT_EQ(RefCount("y"), 1u);
  EXPECT_EQ(RefCount("v"), 2u);
}

TEST_F(BundleMgrTest, ASynchronousOpenMeetingAPendingOneTakesItsBundle) {
  PutGraph();
  auto host = NewHost();
  host->StartCoroutine(BundleMgr::LoadAsync("x", true));
  // The synchronous call completes the pending request and returns its bundle, but leaves the
  // table entry and the references to the routine. That is why x is counted once at the end,
  // although both calls asked for a reference.
  auto bundle = BundleMgr::Load("x", true);
  ASSERT_TRUE(bundle);
  EXPECT_FALSE(IsOpen("x"));  // recorded by the routine, not here
  EXPECT_FALSE(BundleMgr::BundleRefInfos().count("x"));
  Frames(10);
  BundleMgr::Bundle entered;
  ASSERT_TRUE(BundleMgr::TryGet("x", entered));
  EXPECT_EQ(entered, bundle);
  EXPECT_EQ(RefCount("x"), 1u);
  EXPECT_EQ(RefCount("y"), 1u);
}

TEST_F(BundleMgrTest, ASecondRoutineForTheSameNameWaitsAndTakesNoReference) {
  PutGraph();
  auto host = NewHost();
  auto first = host->StartCoroutine(BundleMgr::LoadAsync("x", true));
  auto second = host->StartCoroutine(BundleMgr::LoadAsync("x", true));
  // A non-null result means the second routine is still waiting on the first, not finished in its
  // first step.
  ASSERT_TRUE(second);
  Frames(10);
  EXPECT_TRUE(second->IsDone());
  EXPECT_EQ(RefCount("x"), 1u);
  // Once open, a later routine retains at once and finishes in its first step.
  EXPECT_FALSE(host->StartCoroutine(BundleMgr::LoadAsync("x", true)));
  // Here the bundle is already open, so the call adds its reference at once: 1 becomes 2.
  EXPECT_EQ(RefCount("x"), 2u);
}

TEST_F(BundleMgrTest, AnAsynchronousOpenOfAMissingBundleFinishesAtOnce) {
  auto host = NewHost();
  // The missing file is noticed before the first wait, so the routine ends in its first step and
  // StartCoroutine returns null.
  EXPECT_FALSE(host->StartCoroutine(BundleMgr::LoadAsync("lost", true)));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "本地资源无效："));
  EXPECT_FALSE(BundleMgr::HasRunningTask("lost"));
}

TEST_F(BundleMgrTest, AnAsynchronousOpenOfADamagedBundleEndsWithoutIt) {
  // The file exists, so the open gets past the missing-file check and fails only on the content.
  // Neither a task mark nor a record may remain after that.
  Put("Assets/StreamingAssets/Bundles/Windows/broken", "not a bundle at all");
  auto host = NewHost();
  host->StartCoroutine(BundleMgr::LoadAsync("broken", true));
  Frames(3);
  EXPECT_FALSE(IsOpen("broken"));
  EXPECT_FALSE(BundleMgr::HasRunningTask("broken"));
  EXPECT_FALSE(BundleMgr::BundleRefInfos().count("broken"));
}

TEST_F(BundleMgrTest, ResetForgetsEverythingAndUnloadsFinishedPendingOpens) {
  PutGraph();
  BundleMgr::Load("z", true);
  auto host = NewHost();
  host->StartCoroutine(BundleMgr::LoadAsync("x", true));
  // The request is now complete, but the routine has not resumed to enter the bundle in the table.
  // Reset has to find it through the pending request, or it would stay loaded.
  BundleMgr::Bundle pending = BundleMgr::Load("x", false);  // completes the request
  BundleMgr::Reset();
  EXPECT_TRUE(pending->IsDestroyed());
  EXPECT_TRUE(BundleMgr::BundleRefInfos().empty());
  EXPECT_FALSE(IsOpen("z"));
  EXPECT_FALSE(BundleMgr::Manifest());
  EXPECT_FALSE(BundleMgr::HasPendingRequest("x"));
  EXPECT_TRUE(BundleMgr::HasRunningTask("x"));  // until its routine resumes
}

}  // namespace
}  // namespace bundle_test
