// The sample game updated from a published folder on a loopback HTTP server and restarted on the new
// scripts, through the real binary: package 1.0.0 plays, finds 1.0.1 on the server, downloads what
// differs, writes version.txt and runs again from the downloaded scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "sample_update_fixture.h"

namespace {

namespace fs = std::filesystem;

class RunHotUpdateTest : public SampleUpdateTest {
 protected:
  void SetUp() override {
    SampleUpdateTest::SetUp();
    Pack("v1");
    Pack("v2");
    PublishV2();
  }
};

TEST_F(RunHotUpdateTest, ThePackageUpdatesAndRestartsOnTheNewScripts) {
  const gftest::GfhostOutcome first = Play();
  EXPECT_EQ(first.code, 0) << first.output;
  EXPECT_TRUE(Has(first.output, "update: 1.0.0 -> 1.0.1")) << first.output;
  EXPECT_TRUE(Has(first.output, "update: 开始更新")) << first.output;
  EXPECT_TRUE(Has(first.output, "update: 更新完成")) << first.output;
  const size_t finished = first.output.find("update: 更新完成");
  const size_t greeted = first.output.find(kNewGreeting);
  ASSERT_NE(greeted, std::string::npos) << first.output;
  EXPECT_GT(greeted, finished);
  EXPECT_TRUE(Has(first.output, "gfhost sample: done")) << first.output;
  // The documented GlobalFinishHotUpdate (DisposeAll, PreloadManifest, ReEnterLua) disposes cleanly.
  EXPECT_FALSE(Has(first.output, "cannot dispose the Lua environment")) << first.output;
  EXPECT_EQ(scratch.Read("data/version.txt"), "1.0.1");
  EXPECT_EQ(scratch.Read("data/transfered_version.txt"), "1.0.0");

  // The next start is current: no download, the new scripts from the writable copy.
  const gftest::GfhostOutcome second = Play();
  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_TRUE(Has(second.output, "update: 1.0.1 is current")) << second.output;
  EXPECT_FALSE(Has(second.output, "开始动态下载")) << second.output;
  EXPECT_TRUE(Has(second.output, kNewGreeting)) << second.output;
}

TEST_F(RunHotUpdateTest, AnUnreachableServerLeavesThePackageToPlay) {
  server.Stop();
  const gftest::GfhostOutcome run = Play();
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(Has(run.output, "update: no version information")) << run.output;
  EXPECT_TRUE(Has(run.output, "gfhost sample: done")) << run.output;
  EXPECT_FALSE(fs::exists(scratch.Path("data/version.txt")));
}

}  // namespace
