// The cache-hit path: keys folded to lower case while they are hashed and compared, the stamp clock, and
// bundle records reached from a cached asset without a lookup.

#include <chrono>
#include <memory>
#include <string>

#include "assets/cache_key.h"
#include "assets/used_at_clock.h"
#include "assets_test_world.h"
#include "files/common.h"
#include "scenix/clock.h"
#include "scenix/engine.h"

namespace bundle_test {
namespace {

using GF::Resource::Bundle::Lowercased;
namespace cache_key = GF::Resource::Bundle::cache_key;

// Every byte value at every position of keys of every length up to a few words: a folded lookup finds
// exactly the lowercased key, and a stored key that differs in any one byte is a different key.
TEST(CacheKeyTest, AFoldedKeyMatchesExactlyItsLowercasedSelf) {
  const std::string base = "Text/A0123456789-xyz";
  std::string firstFault;
  auto fault = [&](const std::string& what, const std::string& key) {
    if (firstFault.empty()) firstFault = what + " for a key of " + std::to_string(key.size()) + " bytes";
  };
  for (std::size_t length = 0; length <= base.size(); ++length) {
    for (std::size_t at = 0; at < std::max<std::size_t>(length, 1); ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::string key = base.substr(0, length);
        if (length > 0) key[at] = static_cast<char>(byte);
        const std::string lower = scenix::ToLowerAscii(key);
        if (cache_key::Hash<true>(key) != cache_key::Hash<false>(lower)) fault("hashes differ", key);
        if (!cache_key::LowerEquals(key, lower)) fault("not equal to its lowercased self", key);
        if (cache_key::LowerEquals(key, key) != (key == lower)) fault("capitals matched as stored", key);
        for (std::size_t other = 0; other < length; ++other) {
          std::string changed = lower;
          changed[other] = static_cast<char>(changed[other] ^ 0x01);
          if (cache_key::LowerEquals(key, changed)) fault("a changed byte went unseen", key);
        }
      }
    }
  }
  EXPECT_EQ(firstFault, "");
  EXPECT_FALSE(cache_key::LowerEquals("text/a", "text/ab"));
}

TEST(UsedAtClockTest, CoarseReadingsRoundAsTheTimestampDoesAndDeferNearTheHalfSecond) {
  auto precise = [] { return std::int64_t{-1}; };
  struct Case {
    long nanoseconds;
    std::int64_t stamp;  // -1: the precise clock decides
  };
  for (const Case& c : {Case{0, 100}, Case{479'999'999, 100}, Case{480'000'000, -1}, Case{500'000'000, -1},
                        Case{500'000'001, 101}, Case{999'999'999, 101}}) {
    EXPECT_EQ(GF::Resource::Bundle::UsedAtFromCoarse(100, c.nanoseconds, precise), c.stamp) << c.nanoseconds;
  }
  // Away from the deferred window the result is the timestamp's own rounding of the same instant.
  for (long ms = 0; ms < 1000; ++ms) {
    const std::int64_t stamp = GF::Resource::Bundle::UsedAtFromCoarse(1'700'000'001, ms * 1'000'000, precise);
    if (stamp == -1) continue;
    const auto instant = std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'001) +
                                                                std::chrono::milliseconds(ms));
    EXPECT_EQ(stamp, GF::Utils::Common::SecondsSince1970(instant)) << ms;
  }
}

TEST(UsedAtClockTest, ReadsTheWallClock) {
  for (int i = 0; i < 1000; ++i) {
    const std::int64_t before = GF::Utils::Common::GetTimestamp();
    const std::int64_t stamp = GF::Resource::Bundle::UsedAtNow();
    const std::int64_t after = GF::Utils::Common::GetTimestamp();
    ASSERT_GE(stamp, before);
    ASSERT_LE(stamp, after);
  }
}

TEST(UsedAtClockTest, MovesWithAManualClock) {
  auto clock = std::make_shared<scenix::ManualClock>(
      0.0, std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)));
  scenix::Engine::Get().SetClock(clock);
  clock->Advance(61.0);
  EXPECT_EQ(GF::Resource::Bundle::UsedAtNow(), 1'700'000'061);
  scenix::Engine::Get().SetClock(std::make_shared<scenix::SystemClock>());
}

class AssetCacheHitTest : public AssetsWorld {};

TEST_F(AssetCacheHitTest, HitsAfterTheBundleRecordsWereForgottenStartAFreshRecord) {
  ASSERT_TRUE(ResourceManager::LoadAsset("text/a"));
  BundleMgr::Reset();  // the records go, the cache stays
  ASSERT_TRUE(ResourceManager::LoadAsset("Text/A"));
  EXPECT_EQ(CacheCount("text/a"), 2u);
  ASSERT_EQ(RefCount("text@1"), 1u);
  EXPECT_EQ(BundleMgr::BundleRefInfos().at("text@1").AssetsSet.size(), 1u);
  // The fresh record knows the asset, so unloading the bundle drops it from the cache.
  ResourceManager::UnloadBundle("text/a");
  EXPECT_FALSE(BundleAssetCache::Contains("text/a"));
}

TEST_F(AssetCacheHitTest, AnAssetLeftCachedByAnUnloadRetainsAFreshRecord) {
  BundleMgr::RemoveCachedAsset = nullptr;  // the unload cannot reach the cache
  ASSERT_TRUE(ResourceManager::LoadAsset("text/a"));
  ResourceManager::UnloadBundle("text/a");
  ASSERT_FALSE(BundleMgr::BundleRefInfos().count("text@1"));
  ASSERT_TRUE(ResourceManager::LoadAsset("text/a"));
  EXPECT_EQ(RefCount("text@1"), 1u);
  EXPECT_EQ(CacheCount("text/a"), 2u);
}

TEST_F(AssetCacheHitTest, UnloadingOneBundleLeavesTheCountsOfTheOthersRight) {
  ASSERT_TRUE(ResourceManager::LoadAsset("text/a"));
  ASSERT_TRUE(ResourceManager::LoadAsset("atlas/icons"));
  ASSERT_TRUE(ResourceManager::LoadAsset("atlas/icons"));
  ResourceManager::UnloadBundle("text/a");
  ASSERT_TRUE(ResourceManager::LoadAsset("atlas/icons"));
  EXPECT_EQ(RefCount("atlas@1"), 3u);
  EXPECT_EQ(CacheCount("atlas/icons"), 3u);

  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ResourceManager::Release("atlas/icons")) << i;
  EXPECT_FALSE(IsOpen("atlas@1"));
  EXPECT_FALSE(ResourceManager::Release("atlas/icons"));
  // The unloaded bundle's asset loads afresh.
  ASSERT_TRUE(ResourceManager::LoadAsset("text/a"));
  EXPECT_EQ(RefCount("text@1"), 1u);
}

TEST_F(AssetCacheHitTest, AHitStampsTheAssetAndItsBundleAlike) {
  ASSERT_TRUE(ResourceManager::LoadAsset("text/a"));
  const std::int64_t before = GF::Utils::Common::GetTimestamp();
  ASSERT_TRUE(ResourceManager::LoadAsset("text/a"));
  const std::int64_t after = GF::Utils::Common::GetTimestamp();
  const std::int64_t assetStamp = BundleAssetCache::Loaded().at("text/a")->UsedAt;
  EXPECT_GE(assetStamp, before);
  EXPECT_LE(assetStamp, after);
  EXPECT_EQ(BundleMgr::BundleRefInfos().at("text@1").UsedAt, assetStamp);
}

}  // namespace
}  // namespace bundle_test
