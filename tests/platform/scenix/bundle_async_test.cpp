// Asynchronous bundle opens: completion on a later frame, progress, waiting routines, and a
// synchronous open that meets an open in flight.

#include "bundle_test_util.h"
#include "scenix/asset_types.h"
#include "scenix/bundle.h"
#include "scenix/bundle_request.h"
#include "scenix_test.h"
#include "common/scratch_dir.h"

namespace scenix_test {
namespace {

using scenix::AssetBundle;
using scenix::AssetBundleCreateRequest;

// StartCoroutine is called on a component, so the waiting test needs one; it has no behaviour of
// its own.
class Host : public scenix::MonoBehaviour {};

class BundleAsyncTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir.Write("sample.bundle", SampleBundle());
    path = dir.Path("sample.bundle");
  }
  // Loaded bundles are listed in state shared by all tests. They are unloaded while the engine
  // still stands, so the counts in the next test start from none.
  void TearDown() override {
    AssetBundle::UnloadAllAssetBundles(true);
    EngineTest::TearDown();
  }

  gftest::ScratchDir dir;
  std::string path;
};

TEST_F(BundleAsyncTest, CompletesDuringALaterFrame) {
  auto request = AssetBundle::LoadFromFileAsync(path);
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->isDone());
  EXPECT_EQ(request->progress(), 0.0f);
  // A bundle whose open is still in flight is not listed as loaded.
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  Frames(1);
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->progress(), 1.0f);
  ASSERT_TRUE(request->assetBundle());
  EXPECT_EQ(request->assetBundle()->LoadAsset<scenix::TextAsset>("config/hello")->text(), "hello, bundle");
}

TEST_F(BundleAsyncTest, ARoutineWaitsForTheRequest) {
  auto host = scenix::GameObject::Create("Host")->AddComponent<Host>();
  std::vector<int> openedAtFrame;
  // The routine outlives this call, so it takes the path by value into its own frame. The vector
  // is passed by pointer and must outlive the frames run below.
  auto wait = [](std::string file, std::vector<int>* out) -> scenix::Routine {
    auto request = AssetBundle::LoadFromFileAsync(file);
    co_yield request;
    if (request->assetBundle()) out->push_back(scenix::Time::frameCount());
  };
  host->StartCoroutine(wait(path, &openedAtFrame));
  Frames(3);
  // The open completes in the first frame's services; the routine resumes in the next frame.
  EXPECT_THAT(openedAtFrame, ::testing::ElementsAre(1));
}

TEST_F(BundleAsyncTest, ASynchronousOpenCompletesThePendingRequestAtOnce) {
  auto request = AssetBundle::LoadFromFileAsync(path);
  // The synchronous open finishes the pending request instead of opening the file again, so both
  // hold the same bundle and only one is listed.
  auto bundle = AssetBundle::LoadFromFile(path);
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->assetBundle(), bundle);
  Frames(2);  // the frame service finds nothing left to do
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
}

TEST_F(BundleAsyncTest, AskingForTheBundleCompletesTheOpen) {
  auto request = AssetBundle::LoadFromFileAsync(path);
  // No frame runs in this test: asking for the bundle finishes the open on the spot. Code that
  // only wants to know whether the open is over should use isDone().
  EXPECT_TRUE(request->assetBundle());
  EXPECT_TRUE(request->isDone());
}

TEST_F(BundleAsyncTest, ASecondAsynchronousOpenOfThePathJoinsTheFirst) {
  auto first = AssetBundle::LoadFromFileAsync(path);
  // Both calls give the same request object, so one completion serves both callers.
  EXPECT_EQ(AssetBundle::LoadFromFileAsync(path), first);
}

TEST_F(BundleAsyncTest, AFailedOpenCompletesWithoutABundle) {
  scenix::LogCapture log;
  auto request = AssetBundle::LoadFromFileAsync(dir.Path("absent"));
  Frames(1);
  // A failed open still counts as done, so a routine waiting for it can go on; the null bundle is
  // what tells the failure.
  EXPECT_TRUE(request->isDone());
  EXPECT_FALSE(request->assetBundle());
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 1);
}

TEST_F(BundleAsyncTest, TheRequestLivesOnWhenTheCallerDropsIt) {
  // The returned request is dropped at once. The pending open must be kept alive elsewhere until
  // the frame completes it.
  AssetBundle::LoadFromFileAsync(path);
  EXPECT_TRUE(AssetBundleCreateRequest::Pending(path, 0));
  Frames(1);
  EXPECT_FALSE(AssetBundleCreateRequest::Pending(path, 0));
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles().size(), 1u);
}

}  // namespace
}  // namespace scenix_test
