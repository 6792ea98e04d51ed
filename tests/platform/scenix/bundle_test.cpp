// Opening bundles, loading their objects and unloading them.

#include "scenix/bundle.h"

#include <xxhash.h>

#include <fstream>
#include <iterator>

#include "bundle_test_util.h"
#include "scenix/asset_types.h"
#include "scenix/bundle_source.h"
#include "scenix/object_template.h"
#include "scenix_test.h"
#include "common/scratch_dir.h"

namespace scenix_test {
namespace {

using scenix::AssetBundle;
using scenix::LogCapture;
using scenix::LogLevel;

// Open bundles sit in a process-wide list, so the fixture empties it before and after each test. A
// bundle left open would make a later open of the same file fail as a duplicate.
class BundleTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AssetBundle::UnloadAllAssetBundles(true);
  }
  void TearDown() override {
    AssetBundle::UnloadAllAssetBundles(true);
    // The reader installed by the package test captures that test's locals by reference, so it is
    // replaced before another test can call it.
    scenix::SetPackageReader({});
    EngineTest::TearDown();
  }

  // The prefix goes in front of the bundle's bytes, so the bundle then starts at an offset equal
  // to the prefix's length.
  std::string WriteSample(const std::string& prefix = "") {
    dir.Write("sample.bundle", prefix + SampleBundle());
    return dir.Path("sample.bundle");
  }

  gftest::ScratchDir dir;
  LogCapture log;
};

TEST_F(BundleTest, LoadsEveryObjectTypeByName) {
  auto bundle = AssetBundle::LoadFromFile(WriteSample());
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->name(), "sample.bundle");
  // Names come back in the order the objects were added to the contents, not sorted:
  // "config/hello" stands before "config/empty".
  EXPECT_THAT(bundle->GetAllAssetNames(),
              ::testing::ElementsAre("config/hello", "config/empty", "atlas/common", "scenes/battle/battle"));

  auto text = bundle->LoadAsset<scenix::TextAsset>("config/hello");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "hello, bundle");
  // An object is looked up by its full path, but its own name is the last part of that path.
  EXPECT_EQ(text->name(), "hello");
  // Zero bytes of content still make a loadable object, which keeps an empty text apart from a
  // missing one.
  EXPECT_EQ(bundle->LoadAsset<scenix::TextAsset>("config/empty")->bytes(), "");

  auto atlas = bundle->LoadAsset<scenix::SpriteAtlas>("atlas/common");
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->spriteCount(), 2);
  ASSERT_TRUE(atlas->GetSprite("coin"));
  EXPECT_EQ(atlas->GetSprite("coin")->rect, (scenix::Rect{64, 0, 32, 32}));
  // The texture is given once for the whole atlas in the stored JSON, and each sprite looked up
  // here reports it.
  EXPECT_EQ(atlas->GetSprite("coin")->texture, "common");
  EXPECT_FALSE(atlas->GetSprite("missing"));

  // The typed load answers null for another type, and a missing name is not an error.
  EXPECT_FALSE(bundle->LoadAsset<scenix::SpriteAtlas>("config/hello"));
  EXPECT_FALSE(bundle->LoadAsset("no/such/object"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(BundleTest, AnObjectLoadsOnceAndIsShared) {
  auto bundle = AssetBundle::LoadFromFile(WriteSample());
  ASSERT_TRUE(bundle);
  // The comparison is between pointers, so the second load has to hand out the same object and not
  // an equal copy.
  EXPECT_EQ(bundle->LoadAsset("config/hello"), bundle->LoadAsset("config/hello"));
  EXPECT_EQ(bundle->LoadAllAssets().size(), 4u);
}

TEST_F(BundleTest, ListsTheScenesOfASceneBundle) {
  auto bundle = AssetBundle::LoadFromFile(WriteSample());
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->isStreamedSceneAssetBundle());
  EXPECT_THAT(bundle->GetAllScenePaths(),
              ::testing::ElementsAre("Assets/BundleResources/Scenes/Battle/Battle.scene.json"));
  // A scene is asked for by its project path, which the bundle's scene list maps to the object
  // "scenes/battle/battle".
  auto scene = bundle->LoadScene("Assets/BundleResources/Scenes/Battle/Battle.scene.json");
  ASSERT_TRUE(scene);
  ASSERT_EQ(scene->roots.size(), 2u);
  // The first root is "Map" and the second "Towers", so this also shows that children keep their
  // place below their parent.
  EXPECT_EQ(scene->roots[1].children[0].name, "Tower1");
  EXPECT_FALSE(bundle->LoadScene("Assets/Other.scene.json"));
}

TEST_F(BundleTest, OpensABundleThatStartsAtAnOffset) {
  const std::string path = WriteSample("abcdefgcdefg");
  // The prefix is 12 bytes long, hence the offset. The 0 in front of it is the expected checksum
  // and means that none is compared.
  auto bundle = AssetBundle::LoadFromFile(path, 0, 12);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAsset<scenix::TextAsset>("config/hello")->text(), "hello, bundle");
  // The file has to be closed first, or the next open would be refused as a duplicate before the
  // missing mark could be reported.
  bundle->Unload(true);

  // Read from the first byte, the same file is not a bundle.
  EXPECT_FALSE(AssetBundle::LoadFromFile(path, 0, 0));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no GFBUNDLE mark"));
  // 1 << 20 is 1,048,576 bytes, far beyond the end of this small file.
  EXPECT_FALSE(AssetBundle::LoadFromFile(path, 0, 1 << 20));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "lies past the end of the file"));
}

TEST_F(BundleTest, ChecksTheExpectedChecksumWhenOneIsGiven) {
  const std::string path = WriteSample();
  auto bundle = AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle);
  // The table CRC stands for the whole content: it lists each object's CRC.
  const uint32_t tableCrc = HeaderField(SampleBundle(), 24);
  // The same file cannot be open twice, so it is closed before it is opened again with a checksum.
  bundle->Unload(false);
  EXPECT_TRUE(AssetBundle::LoadFromFile(path, tableCrc));
  // No pointer to the bundle opened above was kept, so it is closed through the list of open
  // bundles. Otherwise the next open could fail as a duplicate instead of for its checksum.
  AssetBundle::UnloadAllAssetBundles(false);
  // Flipping the lowest bit gives a value that is certain to differ from the stored one by itself.
  EXPECT_FALSE(AssetBundle::LoadFromFile(path, tableCrc ^ 1));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "does not match the expected"));
}

TEST_F(BundleTest, UnloadingWithObjectsDestroysThem) {
  auto bundle = AssetBundle::LoadFromFile(WriteSample());
  ASSERT_TRUE(bundle);
  auto text = bundle->LoadAsset("config/hello");
  auto atlas = bundle->LoadAsset<scenix::SpriteAtlas>("atlas/common");
  auto sprite = atlas->GetSprite("hero");
  // Passing true takes the loaded objects along. The pointers held here still refer to valid C++
  // objects, which is why they can be asked whether they are destroyed.
  bundle->Unload(true);
  EXPECT_TRUE(bundle->IsDestroyed());
  EXPECT_TRUE(text->IsDestroyed());
  EXPECT_TRUE(sprite->IsDestroyed());  // an atlas takes its sprites with it
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  // Loading from an unloaded bundle logs an error and answers null; it does not throw.
  EXPECT_FALSE(bundle->LoadAsset("config/hello"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has been unloaded"));
}

TEST_F(BundleTest, UnloadingWithoutObjectsKeepsThemAndAllowsAReopen) {
  const std::string path = WriteSample();
  auto bundle = AssetBundle::LoadFromFile(path);
  auto text = bundle->LoadAsset("config/hello");
  // Passing false closes the bundle but leaves its objects alive. The next open does not know
  // them, so loading the same name makes a second object beside the first.
  bundle->Unload(false);
  EXPECT_FALSE(text->IsDestroyed());
  auto again = AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(again);
  EXPECT_NE(again->LoadAsset("config/hello"), text);  // a fresh object from the new open
}

TEST_F(BundleTest, RefusesToOpenTheSameFileTwice) {
  const std::string path = WriteSample();
  auto first = AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(first);
  // The extra "./" spells the same file differently, so a plain comparison of the path strings
  // would miss the duplicate.
  EXPECT_FALSE(AssetBundle::LoadFromFile(dir.Path("./sample.bundle")));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "another AssetBundle with the same files is already loaded"));
}

TEST_F(BundleTest, UnloadAllClosesEveryBundle) {
  // Both files hold equal bytes and may be open together: the duplicate check goes by file, not by
  // content.
  dir.Write("a", SampleBundle());
  dir.Write("b", SampleBundle());
  auto a = AssetBundle::LoadFromFile(dir.Path("a"));
  auto b = AssetBundle::LoadFromFile(dir.Path("b"));
  auto text = b->LoadAsset("config/hello");
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 2u);
  AssetBundle::UnloadAllAssetBundles(true);
  EXPECT_TRUE(a->IsDestroyed());
  EXPECT_TRUE(b->IsDestroyed());
  EXPECT_TRUE(text->IsDestroyed());
}

TEST_F(BundleTest, FindsAnObjectInWhicheverBundleIsOpen) {
  auto bundle = AssetBundle::LoadFromFile(WriteSample());
  // The search over the open bundles ends in the same shared object that the bundle itself hands
  // out, not in a second copy.
  EXPECT_EQ(AssetBundle::LoadFromOpenBundles("config/hello"), bundle->LoadAsset("config/hello"));
  EXPECT_FALSE(AssetBundle::LoadFromOpenBundles("config/nothing"));
}

TEST_F(BundleTest, AMissingFileIsAnErrorAndNull) {
  EXPECT_FALSE(AssetBundle::LoadFromFile(dir.Path("absent.bundle")));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "absent.bundle"));
  EXPECT_FALSE(AssetBundle::LoadFromFile(dir.Path("")));
}

TEST_F(BundleTest, PackagePathsReadThroughThePackageReader) {
  const std::string bytes = SampleBundle();
  std::vector<std::string> asked;
  // The first function tells whether a path belongs to the package, and the second returns the
  // whole file or nullopt when there is none. Both capture what they need from this test, so they
  // must not be called after it.
  scenix::SetPackageReader({[](std::string_view path) { return path.find("!/assets/") != std::string_view::npos; },
                            [&](std::string_view path) -> std::optional<std::string> {
                              asked.emplace_back(path);
                              if (path.ends_with("/a.bundle")) return bytes;
                              return std::nullopt;
                            }});
  auto bundle = AssetBundle::LoadFromFile("/x/game.apk!/assets/Bundles/Android/a.bundle");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAsset<scenix::TextAsset>("config/hello")->text(), "hello, bundle");
  EXPECT_FALSE(AssetBundle::LoadFromFile("/x/game.apk!/assets/Bundles/Android/missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no such file in the package"));
  // One read for each of the two opens. Loading the text took its bytes from what was already
  // read.
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(BundleTest, OpensFromMemory) {
  auto bundle = AssetBundle::LoadFromMemory(SampleBundle(), "in-memory");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAsset<scenix::TextAsset>("config/hello")->text(), "hello, bundle");
}

// Written by the first format's writer (CRC-32 payload checksums) from SampleContents().
std::string FirstFormatSample() {
  // Binary mode keeps the bytes as they are; a translation of line ends would shift offsets and
  // break checksums.
  std::ifstream in(std::string(GF_FIXTURES_DIR) + "/bundles/format_v1/sample.bundle", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(BundleTest, ReadsBundlesOfTheFirstFormatVersion) {
  const std::string bytes = FirstFormatSample();
  // Offset 8 of the header holds the format version. Without this check a fixture rewritten in a
  // newer format would pass and no longer cover the old one.
  ASSERT_EQ(HeaderField(bytes, 8), 1u);
  auto bundle = AssetBundle::LoadFromMemory(bytes, "first-format");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAllAssets().size(), 4u);
  EXPECT_EQ(bundle->LoadAsset<scenix::TextAsset>("config/hello")->text(), "hello, bundle");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(BundleTest, AFirstFormatPayloadIsStillCheckedWithItsCrc) {
  std::string bytes = FirstFormatSample();
  // Flipping this bit turns the first "h" (0x68) into "H" (0x48). The text can be found in the
  // file because its payload is stored as plain bytes.
  bytes[bytes.find("hello, bundle")] ^= 0x20;
  auto bundle = AssetBundle::LoadFromMemory(bytes, "first-format");
  // The bundle still opens, because a payload's checksum is compared when its object is loaded and
  // not at the opening.
  ASSERT_TRUE(bundle);
  EXPECT_FALSE(bundle->LoadAsset("config/hello"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "its checksum does not match"));
  // One damaged payload costs just its own object: three of the four still load.
  EXPECT_EQ(bundle->LoadAllAssets().size(), 3u);
}

TEST(BundleWriterTest, WritesTheCurrentVersionWithXxh3PayloadChecksums) {
  const std::string bytes = SampleBundle();
  EXPECT_EQ(HeaderField(bytes, 8), scenix::kBundleFormatVersion);
  // The first entry: u16 length, "config/hello", u8 type, u64 offset, u64 size, then its checksum.
  const size_t checksumAt = 32 + 2 + std::string("config/hello").size() + 1 + 8 + 8;
  uint64_t stored = 0;
  // The checksum is little-endian, so the bytes are taken from the last to the first. It starts at
  // 32 + 2 + 12 + 1 + 8 + 8 = 63, so the loop runs from byte 70 down to 63.
  for (int i = 7; i >= 0; --i) stored = stored << 8 | static_cast<uint8_t>(bytes[checksumAt + static_cast<size_t>(i)]);
  EXPECT_EQ(stored, scenix::PayloadChecksum(scenix::kBundleFormatVersion, "hello, bundle"));
  EXPECT_NE(stored, scenix::Crc32("hello, bundle"));
}

TEST(BundleWriterTest, RefusesContentsItCannotStore) {
  scenix::BundleContents twice;
  twice.objects.push_back({"a", scenix::AssetType::TextAsset, "1"});
  twice.objects.push_back({"a", scenix::AssetType::TextAsset, "2"});
  // With two objects under one name a load by name would be ambiguous, so the writer throws
  // instead of keeping one of them.
  EXPECT_THROW(scenix::WriteBundle(twice), std::invalid_argument);

  scenix::BundleContents unnamed;
  unnamed.objects.push_back({"", scenix::AssetType::TextAsset, "1"});
  EXPECT_THROW(scenix::WriteBundle(unnamed), std::invalid_argument);

  scenix::BundleContents sceneless;
  sceneless.objects.push_back({"a", scenix::AssetType::TextAsset, "1"});
  sceneless.scenes.push_back({"Assets/a.scene.json", "a"});  // "a" is not a Scene object
  EXPECT_THROW(scenix::WriteBundle(sceneless), std::invalid_argument);
}

// The contents are built and written twice, so anything that varies between runs of the writer,
// such as a time or a random number, would show as a difference.
TEST(BundleWriterTest, EqualContentsGiveEqualBytes) { EXPECT_EQ(SampleBundle(), SampleBundle()); }

TEST(Crc32Test, MatchesTheStandardCheckValue) {
  EXPECT_EQ(scenix::Crc32("123456789"), 0xCBF43926u);
  // CRC-32 starts with all bits set and inverts the result at the end, so no input gives 0.
  EXPECT_EQ(scenix::Crc32(""), 0u);
}

TEST(PayloadChecksumTest, IsCrc32ForTheFirstVersionAndXxh3After) {
  // For version 1 the 32-bit CRC is returned in the wider type, with its upper half zero.
  EXPECT_EQ(scenix::PayloadChecksum(1, "123456789"), 0xCBF43926u);
  EXPECT_EQ(scenix::PayloadChecksum(2, ""), 0x2D06800538D394C2u);  // XXH3-64's value for no input
}

// The checksum runs on the widest vector unit the CPU has; a bundle packed on one machine must still
// check on another, so every input length (short forms, the vector loop, a tail) gives the portable value.
TEST(PayloadChecksumTest, EqualsThePortableXxh3OnEveryLength) {
  std::string bytes;
  // 251 is prime, so the pattern repeats every 251 bytes and never lines up with the power-of-two
  // blocks of the hash. A block read from the wrong place then gives another result.
  for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 131 % 251);
  // The pairs stand on both sides of 16, 128, 240 and 1024 bytes, where XXH3 changes its method or
  // starts a new block. 4999 is four blocks of 1024 and a tail of 903.
  for (size_t length : {size_t{1}, size_t{16}, size_t{17}, size_t{128}, size_t{129}, size_t{240}, size_t{241},
                        size_t{1024}, size_t{1025}, size_t{4999}}) {
    EXPECT_EQ(scenix::PayloadChecksum(2, std::string_view(bytes).substr(0, length)),
              XXH3_64bits(bytes.data(), length))
        << length << " bytes";
  }
}

}  // namespace
}  // namespace scenix_test
