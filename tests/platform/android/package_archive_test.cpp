/*
 * Packs folders into archives and checks what PackageArchive reads back, first by opening the file
 * directly and then through the cache of one package. Each test starts from the same scratch
 * folder of a text file, a binary bundle and a .meta file, and most pack it themselves. The cache
 * is global and outlives a test, so it is closed on both sides of each one. An entry that is
 * absent and one that can't be read are told apart by the error text.
 */
#include "android/package_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "android/package_writer.h"
#include "scenix/log.h"
#include "common/scratch_dir.h"

namespace {

// 17 counts the bytes by hand: 6 + 3 + 8. The NUL, 0x01 and 0xff would reveal a reader that stops
// at a terminator or converts text.
const std::string kBinary("bundle\0\x01\xff payload", 17);

std::string Slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PackageArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    android::ClosePackageCache();
    dir.Write("StreamingAssets/version.txt", "1.2.3");
    dir.Write("StreamingAssets/Bundles/Android/Hero.bundle", kBinary);
    dir.Write("StreamingAssets/version.txt.meta", "guid: 1");
  }
  void TearDown() override { android::ClosePackageCache(); }

  std::string Folder() const { return (dir.path() / "StreamingAssets").string(); }
  std::string Package() const { return (dir.path() / "game.apk").string(); }

  // Opens the file directly, past the cache. The check inside is non-fatal because gtest's ASSERT
  // macros need a function returning void, so callers must assert on the result before using it.
  std::unique_ptr<android::PackageArchive> Open() const {
    std::string error;
    auto archive = android::PackageArchive::Open(Package(), error);
    EXPECT_TRUE(archive) << error;
    return archive;
  }

  gftest::ScratchDir dir;
};

TEST_F(PackageArchiveTest, PackedFolderReadsBackUnderAssets) {
  ASSERT_TRUE(android::PackAssetsFolder(Folder(), Package()));
  auto archive = Open();
  ASSERT_TRUE(archive);
  std::string error;
  EXPECT_EQ(archive->Read("assets/version.txt", error), "1.2.3");
  EXPECT_EQ(archive->Read("assets/Bundles/Android/Hero.bundle", error), kBinary);
  EXPECT_EQ(error, "");
  // Engine metadata stays out of a device build; names are exact, as on a device.
  EXPECT_FALSE(archive->Contains("assets/version.txt.meta"));
  EXPECT_FALSE(archive->Contains("assets/bundles/android/hero.bundle"));
  EXPECT_FALSE(archive->Contains("version.txt"));
  EXPECT_FALSE(archive->Contains("assets/"));
  EXPECT_FALSE(archive->Read("assets/missing.txt", error).has_value());
  // An absent entry gives no value and leaves the error empty; the damaged entry further down
  // gives no value and a message.
  EXPECT_EQ(error, "");
}

TEST_F(PackageArchiveTest, FolderGivenWithTrailingSlashPacksTheSameNames) {
  // The slash must not shift the names: the entry is still "assets/Bundles/..." with nothing lost
  // or doubled after "assets/".
  ASSERT_TRUE(android::PackAssetsFolder(Folder() + "/", Package()));
  auto archive = Open();
  ASSERT_TRUE(archive);
  EXPECT_TRUE(archive->Contains("assets/Bundles/Android/Hero.bundle"));
}

TEST_F(PackageArchiveTest, EmptyFolderStillGivesAnOpenablePackage) {
  std::filesystem::create_directories(dir.path() / "empty");
  // libzip by default leaves no file behind for an archive without entries, which makes the empty
  // folder a case of its own.
  ASSERT_TRUE(android::PackAssetsFolder((dir.path() / "empty").string(), Package()));
  auto archive = Open();
  ASSERT_TRUE(archive);
  EXPECT_FALSE(archive->Contains("assets/version.txt"));
}

TEST_F(PackageArchiveTest, RepackingReplacesThePreviousPackage) {
  ASSERT_TRUE(android::PackAssetsFolder(Folder(), Package()));
  // Removing a source file between the two runs tells replacing from updating: an archive that was
  // only added to would still hold version.txt.
  std::filesystem::remove(dir.path() / "StreamingAssets/version.txt");
  ASSERT_TRUE(android::PackAssetsFolder(Folder(), Package()));
  auto archive = Open();
  ASSERT_TRUE(archive);
  EXPECT_FALSE(archive->Contains("assets/version.txt"));
  EXPECT_TRUE(archive->Contains("assets/Bundles/Android/Hero.bundle"));
}

TEST_F(PackageArchiveTest, MissingFolderIsReportedAndWritesNothing) {
  scenix::LogCapture log;
  EXPECT_FALSE(android::PackAssetsFolder((dir.path() / "nowhere").string(), Package()));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "Android package cannot be built"));
  // The failure must come before the output file is created, so no half-made package is left
  // behind.
  EXPECT_FALSE(std::filesystem::exists(Package()));
}

TEST_F(PackageArchiveTest, FileThatIsNotAnArchiveDoesNotOpen) {
  dir.Write("game.apk", "not a zip archive at all");
  std::string error;
  EXPECT_EQ(android::PackageArchive::Open(Package(), error), nullptr);
  EXPECT_NE(error, "");
  EXPECT_EQ(android::PackageArchive::Open((dir.path() / "absent.apk").string(), error), nullptr);
  EXPECT_NE(error, "");
}

// A stored (uncompressed) entry whose bytes are damaged on disk fails its checksum instead of reading.
TEST_F(PackageArchiveTest, DamagedEntryIsAnErrorNotData) {
  const std::string payload = "0123456789abcdefghijklmnopqrstuvwxyz";
  int code = 0;
  zip_t* writer = zip_open(Package().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  ASSERT_NE(writer, nullptr);
  // The final 0 leaves ownership of the buffer here. libzip reads it only in zip_close, so payload
  // has to live until then.
  zip_source_t* source = zip_source_buffer(writer, payload.data(), payload.size(), 0);
  zip_int64_t index = zip_file_add(writer, "assets/data.bin", source, 0);
  ASSERT_GE(index, 0);
  // Stored without compression, the payload appears in the file byte for byte; otherwise the
  // search below could not find it.
  zip_set_file_compression(writer, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
  ASSERT_EQ(zip_close(writer), 0);

  std::string bytes = Slurp(Package());
  size_t at = bytes.find(payload);
  ASSERT_NE(at, std::string::npos);
  // Turns the '5' into '#'. The length stays the same, so the archive's directory still fits and
  // only the checksum of this entry is wrong.
  bytes[at + 5] = '#';
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // archive is opened.
  std::ofstream(Package(), std::ios::binary | std::ios::trunc) << bytes;

  auto archive = Open();
  // Opening succeeds because the directory is intact; the damage shows only when the entry is
  // read.
  ASSERT_TRUE(archive);
  std::string error;
  EXPECT_FALSE(archive->Read("assets/data.bin", error).has_value());
  EXPECT_NE(error, "");
}

TEST_F(PackageArchiveTest, CacheKeepsOnePackageAndNoticesChanges) {
  ASSERT_TRUE(android::PackAssetsFolder(Folder(), Package()));
  // The cache owns the archive. Since it keeps just one, this pointer must not be used once
  // another path has been asked for.
  const android::PackageArchive* first = android::CachedPackage(Package());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(android::CachedPackage(Package()), first);
  EXPECT_TRUE(first->Contains("assets/version.txt"));

  // Another package path replaces the cached one.
  std::filesystem::remove(dir.path() / "StreamingAssets/version.txt");
  // Packed after version.txt was removed, so that entry alone tells the two packages apart.
  const std::string other = (dir.path() / "other.apk").string();
  ASSERT_TRUE(android::PackAssetsFolder(Folder(), other));
  const android::PackageArchive* second = android::CachedPackage(other);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->File(), other);
  EXPECT_FALSE(second->Contains("assets/version.txt"));

  // A package rewritten in place behind the cache's back is opened afresh.
  ASSERT_TRUE(android::CachedPackage(Package())->Contains("assets/version.txt"));
  // The path stays the same and only the file behind it changes, so comparing paths would not be
  // enough to notice.
  std::filesystem::copy_file(other, Package(), std::filesystem::copy_options::overwrite_existing);
  EXPECT_FALSE(android::CachedPackage(Package())->Contains("assets/version.txt"));
}

TEST_F(PackageArchiveTest, UnopenablePackageIsReportedOncePerChange) {
  scenix::LogCapture log;
  EXPECT_EQ(android::CachedPackage(Package()), nullptr);
  EXPECT_EQ(android::CachedPackage(Package()), nullptr);
  // Two failed calls for the same missing file log one error, which keeps repeated lookups from
  // flooding the log.
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 1);
  ASSERT_TRUE(android::PackAssetsFolder(Folder(), Package()));
  // The failure is not remembered for good: once the file appears, the same path opens.
  EXPECT_NE(android::CachedPackage(Package()), nullptr);
}

}  // namespace
