#pragma once
// The sample game as two packages, 1.0.0 (v1) and 1.0.1 (v2, with a new greeting script), and a loopback
// HTTP server answering from the folder that `gfhost publish` laid out for v2; runs through the real
// binary.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"
#include "platform/scenix/web_request_test_server.h"

class SampleUpdateTest : public ::testing::Test {
 protected:
  static constexpr const char* kNewGreeting = "greetings from the hot update";

  void SetUp() override {
    for (const char* copy : {"v1", "v2"}) {
      std::filesystem::copy(std::filesystem::path(GF_FIXTURES_DIR) / "../../game", scratch.Path(copy),
                            std::filesystem::copy_options::recursive);
      std::filesystem::remove_all(scratch.Path(std::string(copy) + "/Assets/StreamingAssets/Bundles"));
    }
    // Version 1.0.1 changes one script.
    scratch.Write("v2/Assets/StreamingAssets/version.txt", "1.0.1");
    scratch.Write("v2/Assets/Game/Scripts/LuaScripts/Local/Sample/Greeting.lua",
                  std::string("return { Text = function() return \"") + kNewGreeting + "\" end }\n");
    server.ServeDirectory(scratch.Path("site"));
  }

  // Packs a copy ("v1" or "v2") with `options` (such as " --bytecode").
  void Pack(const std::string& copy, const std::string& options = "") {
    const gftest::GfhostOutcome pack = gftest::RunGfhost("pack " + scratch.Path(copy) + options, Log());
    ASSERT_EQ(pack.code, 0) << pack.output;
  }
  // Publishes v2 as 1.0.1 into the served folder.
  void PublishV2(const std::string& options = "") {
    const gftest::GfhostOutcome publish = gftest::RunGfhost(
        "publish " + scratch.Path("v2") + " --version 1.0.1 --out " + scratch.Path("site") + options, Log());
    ASSERT_EQ(publish.code, 0) << publish.output;
  }
  // The arguments that run v1 on the writable copy "data" against `updateServer`, for at most `seconds`.
  std::string RunArguments(const std::string& updateServer, const std::string& seconds = "60") const {
    return "run " + scratch.Path("v1") + " --bundles --unlimited --seconds " + seconds + " --data-dir " +
           scratch.Path("data") + " --update-server " + updateServer;
  }
  gftest::GfhostOutcome Play() { return gftest::RunGfhost(RunArguments(server.Url("")), Log()); }
  // A run with the update server gone: the game plays whatever the writable copy holds.
  gftest::GfhostOutcome PlayOffline() { return gftest::RunGfhost(RunArguments("http://127.0.0.1:1"), Log()); }
  std::filesystem::path Log() const { return scratch.Path("out.txt"); }

  static bool Has(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
  }

  gftest::ScratchDir scratch;
  TestHttpServer server;
};
