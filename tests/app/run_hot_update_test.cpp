// The sample game updated from a published folder on a loopback HTTP server and restarted on the new
// scripts, through the real binary: package 1.0.0 plays, finds 1.0.1 on the server, downloads what
// differs, writes version.txt and runs again from the downloaded scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"
#include "platform/scenix/web_request_test_server.h"

namespace {

namespace fs = std::filesystem;
using gftest::RunGfhost;

constexpr const char* kNewGreeting = "greetings from the hot update";

class RunHotUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* copy : {"v1", "v2"}) {
      fs::copy(fs::path(GF_FIXTURES_DIR) / "../../game", scratch.Path(copy), fs::copy_options::recursive);
      fs::remove_all(scratch.Path(std::string(copy) + "/Assets/StreamingAssets/Bundles"));
    }
    // Version 1.0.1 changes one script.
    scratch.Write("v2/Assets/StreamingAssets/version.txt", "1.0.1");
    scratch.Write("v2/Assets/Game/Scripts/LuaScripts/Local/Sample/Greeting.lua",
                  std::string("return { Text = function() return \"") + kNewGreeting + "\" end }\n");
    for (const char* copy : {"v1", "v2"}) {
      ASSERT_EQ(RunGfhost("pack " + scratch.Path(copy)), 0) << copy;
    }
    const gftest::GfhostOutcome publish =
        RunGfhost("publish " + scratch.Path("v2") + " --version 1.0.1 --out " + scratch.Path("site"), Log());
    ASSERT_EQ(publish.code, 0) << publish.output;
    server.ServeDirectory(scratch.Path("site"));
  }

  gftest::GfhostOutcome Play() {
    return RunGfhost("run " + scratch.Path("v1") + " --bundles --unlimited --seconds 60 --data-dir " +
                         scratch.Path("data") + " --update-server " + server.Url(""),
                     Log());
  }
  fs::path Log() const { return scratch.Path("out.txt"); }

  gftest::ScratchDir scratch;
  TestHttpServer server;
};

bool Has(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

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
