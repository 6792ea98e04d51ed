// The reader against damaged, truncated and foreign input: every case is one logged error and null,
// never a crash (run under ASan and UBSan). tests/fuzz drives the same reader with random input.

#include <gtest/gtest.h>

#include "bundle_test_util.h"
#include "scenix/asset_types.h"
#include "scenix/bundle.h"
#include "scenix/log.h"

namespace scenix_test {
namespace {

using scenix::AssetBundle;
using scenix::LogCapture;
using scenix::LogLevel;

class BundleCorruptionTest : public ::testing::Test {
 protected:
  // The loops below cause an expected error for each damaged input, which would flood the console.
  void SetUp() override { scenix::Log::SetConsoleOutput(false); }
  void TearDown() override { AssetBundle::UnloadAllAssetBundles(true); }

  // How many objects of the bundle load; -1 when it does not open.
  static int LoadableObjects(const std::string& bytes) {
    auto bundle = AssetBundle::LoadFromMemory(bytes);
    if (!bundle) return -1;
    const int count = static_cast<int>(bundle->LoadAllAssets().size());
    // Unloading before returning lets the loops start every round without a bundle left over from
    // the last one.
    bundle->Unload(true);
    return count;
  }

  LogCapture log;
};

TEST_F(BundleCorruptionTest, EveryTruncationFailsToOpen) {
  const std::string bytes = SampleBundle();
  // Starts with empty input and ends one byte short of the whole. The check after the loop shows
  // that the uncut bytes do open, with 4 objects, so the failures come from the cuts.
  for (size_t length = 0; length < bytes.size(); ++length) {
    log.Clear();
    EXPECT_EQ(LoadableObjects(bytes.substr(0, length)), -1) << "cut at " << length;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "cut at " << length;
  }
  EXPECT_EQ(LoadableObjects(bytes), 4);
}

TEST_F(BundleCorruptionTest, EveryFlippedByteIsFound) {
  const std::string bytes = SampleBundle();
  // The payloads begin after a 32-byte header and a table whose length is read from offset 20 of
  // the header. A table of 100 bytes would put the first payload byte at 132.
  const size_t payloadStart = 32 + HeaderField(bytes, 20);
  for (size_t at = 0; at < bytes.size(); ++at) {
    // The masks flip the lowest bit, the highest bit and all eight. None is zero, so the byte
    // differs from the original each time.
    for (const char mask : {'\x01', '\x80', '\xFF'}) {
      std::string damaged = bytes;
      damaged[at] = static_cast<char>(damaged[at] ^ mask);
      log.Clear();
      const int loaded = LoadableObjects(damaged);
      if (at < payloadStart) {
        EXPECT_EQ(loaded, -1) << "header or table byte " << at;
      } else {
        // Only the object whose payload holds the byte fails; the others still load.
        EXPECT_EQ(loaded, 3) << "payload byte " << at;
      }
      // Whether the whole bundle is refused or one object of the four is lost, the damage is
      // reported exactly once.
      EXPECT_EQ(log.Count(LogLevel::Error), 1) << "byte " << at;
    }
  }
}

TEST_F(BundleCorruptionTest, AppendedBytesAreDamage) {
  EXPECT_EQ(LoadableObjects(SampleBundle() + "x"), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "1 bytes follow the last object"));
}

TEST_F(BundleCorruptionTest, ForeignFilesAreNotBundles) {
  // The inputs cover a different file type, data shorter than the 32-byte header, nothing but
  // zeros, and a near miss in the opening letters that is long enough, at 48 bytes, to hold a
  // header.
  for (const std::string& foreign : {std::string("PK\x03\x04 a zip archive, not a bundle"), std::string("GF"),
                                     std::string(64, '\0'), std::string("GFBUNDLX") + std::string(40, 'x')}) {
    log.Clear();
    EXPECT_EQ(LoadableObjects(foreign), -1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
}

TEST_F(BundleCorruptionTest, ALaterFormatVersionIsRefused) {
  std::string bytes = SampleBundle();
  SetHeaderField(bytes, 8, 3);
  // The header is made consistent again after the edit. Otherwise the change would count as
  // damage, as in the flipped-byte test, and the version would not be what is refused.
  ResealHeader(bytes);
  EXPECT_EQ(LoadableObjects(bytes), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "format version 3 is not supported"));
}

TEST_F(BundleCorruptionTest, AnUnknownObjectTypeIsRefused) {
  scenix::BundleContents contents;
  // The writer accepts a type number outside the enum, so the refusal has to come from the reader,
  // and it comes when the bundle is opened.
  contents.objects.push_back({"x", static_cast<scenix::AssetType>(99), "payload"});
  EXPECT_EQ(LoadableObjects(scenix::WriteBundle(contents)), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the unknown type 99"));
}

TEST_F(BundleCorruptionTest, HugeCountsInAResealedHeaderAreRefused) {
  std::string bytes = SampleBundle();
  // The largest 32-bit value. The count has to be held against the size of the table before it is
  // relied on for reading entries.
  SetHeaderField(bytes, 12, 0xFFFFFFFFu);  // object count
  ResealHeader(bytes);
  EXPECT_EQ(LoadableObjects(bytes), -1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "more entries than the table can hold"));
}

TEST_F(BundleCorruptionTest, MalformedObjectDataIsAnErrorAtLoad) {
  scenix::BundleContents contents;
  contents.objects.push_back({"bad/atlas", scenix::AssetType::SpriteAtlas, "{\"sprites\": [{\"rect\": 5}]}"});
  contents.objects.push_back({"bad/template", scenix::AssetType::ObjectTemplate, "[1, 2"});
  // The brackets balance, so this is well-formed JSON, but nested 20000 deep. It must end in a
  // null object and a logged error, not in an exhausted stack.
  contents.objects.push_back(
      {"bad/deep", scenix::AssetType::ObjectTemplate, std::string(20000, '[') + std::string(20000, ']')});
  auto bundle = AssetBundle::LoadFromMemory(scenix::WriteBundle(contents));
  // The bundle itself is sound, because the writer packed these payloads as they are. Opening does
  // not decode them, so each fault appears only when its object is loaded.
  ASSERT_TRUE(bundle);
  EXPECT_FALSE(bundle->LoadAsset("bad/atlas"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "needs a \"name\""));
  EXPECT_FALSE(bundle->LoadAsset("bad/template"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not JSON"));
  EXPECT_FALSE(bundle->LoadAsset("bad/deep"));
  // The log is not cleared between the loads, so this is one error for each of the three objects.
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

}  // namespace
}  // namespace scenix_test
