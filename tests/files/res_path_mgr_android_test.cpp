// The Android identity: the in-package copy lives in the application package file (a ZIP archive).
#include "android/asset_reader.h"
#include "android/package_writer.h"
#include "res_path_mgr_fixture.h"

namespace {

using scenix::LogLevel;
using Type = ResPathMgr::ResourceFullPathType;

// Packs the streaming folder into game.apk, then installs an Android identity whose dataPath is
// that archive. The two files are written before PackAssetsFolder runs, because the package holds
// only what the folder contained at that moment; a later WriteProduct changes the loose folder
// alone.
class ResPathMgrAndroidTest : public ResPathMgrTestBase {
 protected:
  void SetUp() override {
    ResPathMgrTestBase::SetUp();
    WriteProduct("version.txt", "3.1.0");
    // The explicit length 10 covers eight letters, the zero byte and the byte 2; without it the
    // string would end at the zero byte.
    WriteProduct("Bundles/Android/ui.bundle", std::string("GFBUNDLE\0\x02", 10));
    ASSERT_TRUE(android::PackAssetsFolder(Streaming(), Package()));
    auto settings = scenix::Application::ForGame(Game(), scenix::RuntimePlatform::Android, Data());
    // Must be set before Configure, which creates the instance that computes its roots from these
    // settings.
    settings.dataPath = Package();
    Configure(settings);
  }
  std::string Package() const { return (dir.path() / "game.apk").string(); }
};

TEST_F(ResPathMgrAndroidTest, InPackageFilesResolveToTheJarUrlAndWritableOnesToPlainPaths) {
  EXPECT_EQ(ResPathMgr::BundlePathRelative(), "Bundles/Android/");
  std::optional<std::string> fullPath;
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("Bundles/Android/ui.bundle", false, fullPath), Type::InApp);
  // The protocol flag is false, yet the in-package result is still a jar URL.
  // TryGetInAppStreamingPath with the same flag gives the bare archive path instead, and
  // ReadPackagePath accepts both forms.
  EXPECT_EQ(fullPath, "jar:file://" + Package() + "!/assets/Bundles/Android/ui.bundle");

  // The same relative path now exists in both places, and the writable copy wins.
  WriteDocument("Bundles/Android/ui.bundle", "updated");
  EXPECT_EQ(ResPathMgr::GetResourceFullPath("Bundles/Android/ui.bundle", false, fullPath), Type::InDocument);
  EXPECT_EQ(fullPath, Data() + "/Bundles/Android/ui.bundle");
}

TEST_F(ResPathMgrAndroidTest, ResolvedPackagePathsOpenThroughTheArchive) {
  std::string url = ResPathMgr::GetResourceFullPath("Bundles/Android/ui.bundle");
  ASSERT_TRUE(android::IsPackagePath(url));
  EXPECT_EQ(android::ReadPackagePath(url), std::string("GFBUNDLE\0\x02", 10));
  std::string plain;
  ASSERT_TRUE(ResPathMgr::TryGetInAppStreamingPath("version.txt", false, plain));
  EXPECT_EQ(plain, Package() + "!/assets/version.txt");
  EXPECT_EQ(android::ReadPackagePath(plain), "3.1.0");
}

TEST_F(ResPathMgrAndroidTest, StreamingAssetsComeFromThePackage) {
  EXPECT_TRUE(ResPathMgr::IsExistStreamingAssets("version.txt"));
  EXPECT_EQ(ResPathMgr::LoadSyncStreamingAssets("version.txt"), "3.1.0");
  // A device's asset names are exact, and the loose folder beside the package is not consulted.
  WriteProduct("loose.txt", "not packed");
  scenix::LogCapture log;
  EXPECT_FALSE(ResPathMgr::IsExistStreamingAssets("VERSION.txt"));
  EXPECT_EQ(ResPathMgr::LoadSyncStreamingAssets("loose.txt"), std::nullopt);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "StreamingAssets 文件不存在：loose.txt"));
  std::string fullPath;
  EXPECT_FALSE(ResPathMgr::TryGetInAppStreamingPath("loose.txt", false, fullPath));
}

}  // namespace
