/*
 * Checks how a path into an Android package is split into archive and asset name, and how assets
 * are then read. The parameterized cases work on strings alone. The fixture packs a scratch folder
 * into game.apk and names it as the application's data path, which is where AssetReader looks,
 * while ReadPackagePath takes the archive from the path itself. Application settings and the
 * package cache are global, so each test sets them up first and puts them back afterwards.
 */
#include "android/asset_reader.h"

#include <gtest/gtest.h>

#include "android/package_archive.h"
#include "android/package_writer.h"
#include "scenix/application.h"
#include "scenix/log.h"
#include "common/scratch_dir.h"

namespace {

// For an invalid path the package and asset fields stay empty and are not compared.
struct ParseCase {
  std::string path;
  bool valid;
  std::string package;
  std::string asset;
};

class ParsePackagePathTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePackagePathTest, SplitsPackageAndAsset) {
  const ParseCase& c = GetParam();
  std::optional<android::PackagePath> parsed = android::ParsePackagePath(c.path);
  // Fatal on a mismatch, so the fields below are read only when a result was both expected and
  // given.
  ASSERT_EQ(parsed.has_value(), c.valid);
  EXPECT_EQ(android::IsPackagePath(c.path), c.valid);
  if (!parsed) return;
  EXPECT_EQ(parsed->package, c.package);
  EXPECT_EQ(parsed->asset, c.asset);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ParsePackagePathTest,
    ::testing::Values(
        ParseCase{"/x/game.apk!/assets/Bundles/Android/a.bundle", true, "/x/game.apk", "Bundles/Android/a.bundle"},
        ParseCase{"jar:file:///x/game.apk!/assets/version.txt", true, "/x/game.apk", "version.txt"},
        ParseCase{"/x/game.apk!/assets/", true, "/x/game.apk", ""},
        ParseCase{"/x/game.apk!/lib/a.so", false, "", ""},
        ParseCase{"/x/StreamingAssets/Bundles/a.bundle", false, "", ""},
        ParseCase{"!/assets/a.bundle", false, "", ""},
        ParseCase{"jar:file://!/assets/a.bundle", false, "", ""}));

class AssetReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before anything can fail, because TearDown restores it even when the set-up stops
    // early.
    saved = scenix::Application::Settings();
    android::ClosePackageCache();
    dir.Write("StreamingAssets/version.txt", "2.0.1");
    // The explicit length keeps the bytes after the embedded NUL: 2 + 1 + 6 = 9. Built from the
    // bare literal, the string would end at "UI".
    dir.Write("StreamingAssets/Bundles/Android/ui.bundle", std::string("UI\0bundle", 9));
    ASSERT_TRUE(android::PackAssetsFolder((dir.path() / "StreamingAssets").string(), Package()));
    auto settings = scenix::Application::Settings();
    settings.platform = scenix::RuntimePlatform::Android;
    settings.dataPath = Package();
    scenix::Application::Configure(settings);
  }
  void TearDown() override {
    scenix::Application::Configure(saved);
    // TearDown runs before the scratch directory member is destroyed, so the cached archive is let
    // go while its folder still exists.
    android::ClosePackageCache();
  }
  std::string Package() const { return (dir.path() / "game.apk").string(); }

  gftest::ScratchDir dir;
  scenix::ApplicationSettings saved;
};

TEST_F(AssetReaderTest, AnswersForTheApplicationPackage) {
  EXPECT_TRUE(android::AssetReader::Exists("version.txt"));
  EXPECT_TRUE(android::AssetReader::Exists("Bundles/Android/ui.bundle"));
  // A folder is not an asset, and the next check shows that names are case-sensitive.
  EXPECT_FALSE(android::AssetReader::Exists("Bundles/Android"));
  EXPECT_FALSE(android::AssetReader::Exists("VERSION.txt"));
  EXPECT_EQ(android::AssetReader::ReadBytes("Bundles/Android/ui.bundle"), std::string("UI\0bundle", 9));
  // A missing asset gives no value, which callers can tell from an empty file.
  EXPECT_EQ(android::AssetReader::ReadBytes("missing.txt"), std::nullopt);
}

TEST_F(AssetReaderTest, MissingPackageAnswersNoAndSaysWhy) {
  auto settings = scenix::Application::Settings();
  // Only the data path changes; the saved settings date from before the set-up, so TearDown undoes
  // this too.
  settings.dataPath = (dir.path() / "absent.apk").string();
  scenix::Application::Configure(settings);
  scenix::LogCapture log;
  EXPECT_FALSE(android::AssetReader::Exists("version.txt"));
  EXPECT_EQ(android::AssetReader::ReadBytes("version.txt"), std::nullopt);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "absent.apk"));
}

TEST_F(AssetReaderTest, PackagePathsReadFromTheirOwnArchive) {
  // A second package: the path names the archive, whatever the application package is.
  dir.Write("Other/version.txt", "9.9.9");
  const std::string other = (dir.path() / "other.apk").string();
  ASSERT_TRUE(android::PackAssetsFolder((dir.path() / "Other").string(), other));

  EXPECT_EQ(android::ReadPackagePath(Package() + "!/assets/version.txt"), "2.0.1");
  EXPECT_EQ(android::ReadPackagePath("jar:file://" + other + "!/assets/version.txt"), "9.9.9");
  // Returning to the first package after reading the second shows that the answer follows the path
  // and not the archive opened last.
  EXPECT_EQ(android::ReadPackagePath(Package() + "!/assets/version.txt"), "2.0.1");
  EXPECT_EQ(android::ReadPackagePath(Package() + "!/assets/none.txt"), std::nullopt);
  // The file exists on disk, but its path has no package part, so it isn't read.
  EXPECT_EQ(android::ReadPackagePath((dir.path() / "StreamingAssets/version.txt").string()), std::nullopt);
}

}  // namespace
