// The asset manager's load queue: joined duplicate requests, answers from the cache, the one-shot flush
// at start-up and the one-at-a-time routine afterwards.

#include <string>
#include <vector>

#include "assets_test_world.h"

namespace bundle_test {
namespace {

using Loaded = std::shared_ptr<scenix::Object>;

class AssetQueueTest : public AssetsWorld {};

// The second request differs in case but has the same lowercased path, so it joins the first one's
// handle and adds its callback to it. One load serves both, which is why the cache and the bundle
// each count one reference and not two.
TEST_F(AssetQueueTest, SamePathRequestsShareOneHandleAndOneReference) {
  mgr->FlushAllAsyncRequests = false;
  std::vector<std::string> answers;
  auto first = mgr->LoadAssetAsync("Text/A", [&](const Loaded& o) { answers.push_back("1:" + TextOf(o)); });
  auto second = mgr->LoadAssetAsync("text/a", [&](const Loaded& o) { answers.push_back("2:" + TextOf(o)); });
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->RelPath, "text/a");
  ASSERT_EQ(AssetsMgr::resAsyncLoadAsset.loadList.size(), 1u);

  // The limit of ten frames turns a load that never finishes into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 10 && !first->IsDone; ++i) Frames(1);
  ASSERT_TRUE(first->IsDone);
  EXPECT_EQ(TextOf(first->Result), "text/a!");
  EXPECT_EQ(answers, (std::vector<std::string>{"1:text/a!", "2:text/a!"}));
  EXPECT_EQ(CacheCount("text/a"), 1u);
  EXPECT_EQ(RefCount("text@1"), 1u);
  EXPECT_TRUE(AssetsMgr::resAsyncLoadAsset.loadList.empty());
  EXPECT_FALSE(AssetsMgr::resAsyncLoadAsset.IsLoading);
  Frames(3);
  EXPECT_EQ(answers.size(), 2u);  // each callback exactly once
}

// A Strategy of "x" cannot be parsed, so the bundle name lookup raises once the first load starts.
// The queue has to turn that into a null answer and a logged error, then move on to the second
// request.
TEST_F(AssetQueueTest, AFailingLoadAnswersNothingAndTheNextOneStarts) {
  mgr->FlushAllAsyncRequests = false;
  scenix::BundleContents broken;
  broken.objects.push_back(
      {"bundle", scenix::AssetType::TextAsset, R"([{"DirPath": "Assets/BundleResources/Text", "Strategy": "x"}])"});
  const std::string configName = GF::Utils::FileUtils::md5("configbundle@1");
  PutContents(configName, broken);
  // Forgets the configuration held so far, so that the next lookup reads the broken text.
  BundleConfig::Reset();
  scenix::LogCapture log;
  std::vector<std::string> answers;
  auto first = mgr->LoadAssetAsync("text/a", [&](const Loaded& o) { answers.push_back(o ? TextOf(o) : "nil"); });
  auto second = mgr->LoadAssetAsync("text/b", [&](const Loaded& o) { answers.push_back(o ? TextOf(o) : "nil"); });
  Frames(1);
  ASSERT_TRUE(first->IsDone);
  // The second request must still be waiting here. That gives the test time to repair the
  // configuration before its load begins.
  ASSERT_FALSE(second->IsDone);
  EXPECT_EQ(answers, std::vector<std::string>{"nil"});
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "LoadAssetAsync failed: text/a"));

  scenix::BundleContents repaired;
  repaired.objects.push_back(
      {"bundle", scenix::AssetType::TextAsset, R"([{"DirPath": "Assets/BundleResources/Text", "Strategy": 1, "UsedMD5": false}])"});
  PutContents(configName, repaired);
  BundleConfig::Reset();
  for (int i = 0; i < 10 && !second->IsDone; ++i) Frames(1);
  EXPECT_EQ(answers, (std::vector<std::string>{"nil", "text/b!"}));
  EXPECT_FALSE(AssetsMgr::resAsyncLoadAsset.IsLoading);
}

TEST_F(AssetQueueTest, ACacheHitCallsBackBeforeReturning) {
  ASSERT_TRUE(mgr->LoadAsset("text/b", ""));
  bool called = false;
  auto handle = mgr->LoadAssetAsync("TEXT/B", [&](const Loaded& o) {
    called = true;
    EXPECT_EQ(TextOf(o), "text/b!");
  });
  EXPECT_TRUE(called);
  EXPECT_TRUE(handle->IsDone);
  EXPECT_EQ(TextOf(handle->Result), "text/b!");
  // The path is empty because this handle never entered the queue: it is returned already done.
  EXPECT_EQ(handle->RelPath, "");
  EXPECT_TRUE(AssetsMgr::resAsyncLoadAsset.loadList.empty());
  // One reference comes from the synchronous load and one from the cache hit. Unlike joined
  // requests, a hit adds a reference of its own.
  EXPECT_EQ(CacheCount("text/b"), 2u);
  EXPECT_EQ(RefCount("text@1"), 2u);
}

TEST_F(AssetQueueTest, StartUpRequestsAreFlushedInOneFrameAndLaterOnesOneAtATime) {
  std::vector<std::string> order;
  auto record = [&](const Loaded& o) { order.push_back(TextOf(o)); };
  auto a = mgr->LoadAssetAsync("text/a", record);
  auto atlas = mgr->LoadAssetAsync("atlas/icons", nullptr);
  auto missing = mgr->LoadAssetAsync("text/none", record);
  // One frame empties the whole start-up queue, including the request for an asset that does not
  // exist. The flush flag then turns itself off, so later requests take the routine.
  Frames(1);
  EXPECT_TRUE(a->IsDone && atlas->IsDone && missing->IsDone);
  EXPECT_FALSE(mgr->FlushAllAsyncRequests);
  // The marker stands for the null answer to text/none. The atlas leaves no record because it was
  // queued without a callback.
  EXPECT_EQ(order, (std::vector<std::string>{"text/a!", "<not a text>"}));
  EXPECT_TRUE(std::dynamic_pointer_cast<scenix::SpriteAtlas>(atlas->Result));

  // After the burst: one routine per asset, so the second (from another bundle) waits for the first.
  BundleMgr::UnloadBundle("text@1");
  // Unloading drops the cached atlas too. Otherwise the request for it below would be a cache hit,
  // answered at once, and would show nothing about the order.
  BundleMgr::UnloadBundle("atlas@1");
  auto b = mgr->LoadAssetAsync("text/b", record);
  auto c = mgr->LoadAssetAsync("atlas/icons", record);
  bool sawOneAtATime = false;
  for (int i = 0; i < 20 && !c->IsDone; ++i) {
    Frames(1);
    // Needs at least one frame in which the first load is done and the second is not. The check
    // below rules out the reverse order.
    if (b->IsDone && !c->IsDone) sawOneAtATime = true;
    EXPECT_FALSE(c->IsDone && !b->IsDone);
  }
  EXPECT_TRUE(sawOneAtATime);
  EXPECT_TRUE(c->IsDone);
  EXPECT_EQ(order, (std::vector<std::string>{"text/a!", "<not a text>", "text/b!", "<not a text>"}));
}

// No configured folder covers nofolder, so the path falls to the default bundle, which this world
// does not contain. The callback still comes, exactly once and with null.
TEST_F(AssetQueueTest, AMissingBundleAnswersNullWithTheParcelError) {
  mgr->FlushAllAsyncRequests = false;
  std::vector<Loaded> answers;
  auto handle = mgr->LoadAssetAsync("nofolder/thing", [&](const Loaded& o) { answers.push_back(o); });
  for (int i = 0; i < 10 && !handle->IsDone; ++i) Frames(1);
  ASSERT_TRUE(handle->IsDone);
  EXPECT_EQ(handle->Result, nullptr);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], nullptr);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "LoadAsset Parcel Is Null.\n name:nofolder/thing"));
  EXPECT_EQ(mgr->LoadAsset("nofolder/thing", ""), nullptr);
}

// Both requests name one path, so they share a load and a single reference, yet each callback
// receives the argument given with its own call.
TEST_F(AssetQueueTest, QueuedClonesPassTheCallersArgument) {
  std::vector<std::string> ids;
  mgr->InstantiateObjAsync("text/a", [&](const Loaded& clone, const std::string& id) {
    // A text asset is no template: the clone is null, the call still comes.
    EXPECT_EQ(clone, nullptr);
    ids.push_back(id);
  }, "first");
  mgr->InstantiateAsync("text/a", [&](const Loaded&, const std::string& id) { ids.push_back(id); }, "second");
  Frames(1);
  EXPECT_EQ(ids, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(CacheCount("text/a"), 1u);  // the original keeps the load's one reference
}

TEST_F(AssetQueueTest, ANewManagerTakesOverTheQueueOfADestroyedOne) {
  mgr->FlushAllAsyncRequests = false;
  BundleMgr::UnloadBundle("text@1");
  auto handle = mgr->LoadAssetAsync("text/a", nullptr);
  Frames(1);
  // The load must be in flight at this point, so that destroying the manager interrupts a running
  // routine and not just a waiting request.
  ASSERT_TRUE(AssetsMgr::resAsyncLoadAsset.IsLoading);
  scenix::Object::DestroyImmediate(mgr->gameObjectPtr());
  // The queue is static and outlives the component. Inst creates a new manager, which has to
  // resume the interrupted request although IsLoading was left set.
  auto next = AssetsMgr::Inst();
  ASSERT_NE(next, mgr);
  next->FlushAllAsyncRequests = false;
  for (int i = 0; i < 10 && !handle->IsDone; ++i) Frames(1);
  EXPECT_TRUE(handle->IsDone);
  EXPECT_EQ(TextOf(handle->Result), "text/a!");
}

}  // namespace
}  // namespace bundle_test
