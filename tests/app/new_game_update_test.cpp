// The README's first game, step "Publish an update", through the real binary: the game `gfhost new` makes
// takes a published 1.0.1 from a loopback HTTP server with its own update code, restarts on the new
// scripts, and on the next start finds itself current.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"
#include "platform/scenix/web_request_test_server.h"

namespace {

constexpr const char* kWorld = "mygame/Assets/Game/Scripts/LuaScripts/Game/World.lua";

TEST(NewGameUpdate, TheTemplateTakesAPublishedUpdateAndRestartsOnIt) {
  gftest::ScratchDir scratch;
  auto gfhost = [&](const std::string& arguments) { return gftest::RunGfhost(arguments, scratch.Path("out.txt")); };
  ASSERT_EQ(gfhost("new " + scratch.Path("mygame")).code, 0);
  // 1.0.1: a copy with its version raised and one script changed.
  std::filesystem::create_directories(scratch.Path("next"));
  std::filesystem::copy(scratch.Path("mygame"), scratch.Path("next/mygame"), std::filesystem::copy_options::recursive);
  scratch.Write("next/mygame/Assets/StreamingAssets/version.txt", "1.0.1");
  std::string world = scratch.Read(kWorld);
  world.insert(world.rfind("return World"), "Debug.Log(\"the world of 1.0.1\")\n");
  scratch.Write(std::string("next/") + kWorld, world);
  for (const std::string& game : {scratch.Path("mygame"), scratch.Path("next/mygame")}) {
    const gftest::GfhostOutcome pack = gfhost("pack " + game);
    ASSERT_EQ(pack.code, 0) << pack.output;
  }
  const gftest::GfhostOutcome publish =
      gfhost("publish " + scratch.Path("next/mygame") + " --version 1.0.1 --out " + scratch.Path("site"));
  ASSERT_EQ(publish.code, 0) << publish.output;
  TestHttpServer server;
  server.ServeDirectory(scratch.Path("site"));

  const std::string run = "run " + scratch.Path("mygame") + " --bundles --strict --unlimited --seconds 30 --data-dir " +
                          scratch.Path("data") + " --update-server " + server.Url("");
  const gftest::GfhostOutcome first = gfhost(run);
  EXPECT_EQ(first.code, 0) << first.output;
  const std::size_t updating = first.output.find("update: 1.0.0 -> 1.0.1");
  const std::size_t restarted = first.output.find("the world of 1.0.1");
  ASSERT_NE(updating, std::string::npos) << first.output;
  ASSERT_NE(restarted, std::string::npos) << first.output;
  EXPECT_LT(updating, restarted);
  EXPECT_NE(first.output.find("mygame: done, quitting", restarted), std::string::npos) << first.output;
  EXPECT_EQ(scratch.Read("data/version.txt"), "1.0.1");

  const gftest::GfhostOutcome second = gfhost(run);
  EXPECT_EQ(second.code, 0) << second.output;
  EXPECT_NE(second.output.find("update: 1.0.1 is current"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("the world of 1.0.1"), std::string::npos) << second.output;
}

}  // namespace
