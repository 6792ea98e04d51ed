// Errors that say what to do, through the real binary: a run from bundles before any pack, scripts
// edited after the pack, a module that is not in the bundle, and script paths in errors that read the
// same whether the scripts were packed as source or as bytecode.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"

namespace {

using gftest::RunGfhost;

// Creates a fresh game with the real binary for each test, changes its scripts or settings, then
// packs and runs it and searches the exit code and the output for the expected words. Whether an
// edit comes before or after the pack decides what is tested: before, it is part of the bundle;
// after, it makes the bundle stale. Game, data folder and captured output share one scratch
// folder, so later runs in a test see what earlier ones left.
constexpr const char* kGameRoot = "Game/Assets/Game/Scripts/LuaScripts/Game/";

class RunErrorsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(RunGfhost("new " + scratch.Path("Game")), 0); }
  gftest::GfhostOutcome Gfhost(const std::string& arguments) { return RunGfhost(arguments, scratch.Path("out.txt")); }
  // No frame count is passed; a test that needs a bound builds its own command through Gfhost.
  gftest::GfhostOutcome RunBundles() {
    return Gfhost("run " + scratch.Path("Game") + " --bundles --step 0.05 --unlimited --strict --data-dir " +
                  scratch.Path("data"));
  }
  static int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search resumes one character after each hit, so overlapping hits count: "aa" occurs
    // twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  gftest::ScratchDir scratch;
};

TEST_F(RunErrorsTest, BundlesBeforeAnyPackSayToPack) {
  const gftest::GfhostOutcome run = RunBundles();
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.output.find("has no bundles for linux yet"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("run `gfhost pack " + scratch.Path("Game") + "` first"), std::string::npos) << run.output;
}

TEST_F(RunErrorsTest, AScriptEditedAfterThePackIsWarnedOfOnce) {
  ASSERT_EQ(RunGfhost("pack " + scratch.Path("Game")), 0);
  // This is the time of a script that was there when the pack ran, not of the pack itself.
  // Later.lua is dated five seconds after it, so the two differ even where file times are coarse.
  const auto packed = std::filesystem::last_write_time(scratch.Path(std::string(kGameRoot) + "Bootstrap.lua"));
  // A run without edits must not warn, so the single warning further down can only come from
  // Later.lua.
  EXPECT_EQ(Occurrences(RunBundles().output, "changed after the bundles were packed"), 0);

  scratch.Write(std::string(kGameRoot) + "Later.lua", "return true\n");
  std::filesystem::last_write_time(scratch.Path(std::string(kGameRoot) + "Later.lua"),
                                   packed + std::chrono::seconds(5));
  const gftest::GfhostOutcome run = RunBundles();
  // Stale bundles are only warned of: the run still succeeds, even under --strict.
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_EQ(Occurrences(run.output, "1 script file(s) changed after the bundles were packed "
                                    "(Assets/Game/Scripts/LuaScripts/Game/Later.lua)"),
            1)
      << run.output;
}

TEST_F(RunErrorsTest, TheStaleBundleWarningNamesThePackCommandOfThePlatform) {
  for (const std::string platform : {"linux", "android"}) {
    ASSERT_EQ(RunGfhost("pack " + scratch.Path("Game") + " --platform " + platform), 0);
    const auto packed = std::filesystem::last_write_time(scratch.Path(std::string(kGameRoot) + "Bootstrap.lua"));
    scratch.Write(std::string(kGameRoot) + "Later.lua", "return true\n");
    std::filesystem::last_write_time(scratch.Path(std::string(kGameRoot) + "Later.lua"),
                                     packed + std::chrono::seconds(5));
    // The plain command packs for linux, so only another platform has to be named in the advice.
    const std::string pack = "gfhost pack " + scratch.Path("Game") + (platform == "linux" ? "" : " --platform android");
    const gftest::GfhostOutcome run = Gfhost("run " + scratch.Path("Game") + " --platform " + platform +
                                             " --bundles --step 0.05 --frames 2 --data-dir " + scratch.Path("data"));
    EXPECT_NE(run.output.find("run `" + pack + "` to play the edits"), std::string::npos) << run.output;
    // Removed so that the next platform is packed without it and the file is again newer than the
    // bundles.
    std::filesystem::remove(scratch.Path(std::string(kGameRoot) + "Later.lua"));
  }
}

TEST_F(RunErrorsTest, AStartThatFailsCountsItsErrorInTheSummary) {
  // The open parenthesis is a syntax error, so the script fails while it is loaded and no frame
  // has to run.
  scratch.Write(std::string(kGameRoot) + "Bootstrap.lua", "return (\n");
  const gftest::GfhostOutcome run =
      Gfhost("run " + scratch.Path("Game") + " --step 0.05 --unlimited --frames 5 --data-dir " + scratch.Path("data"));
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.output.find("LuaModule LaunchLua failed: "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(", 1 Lua error(s) (0 repeated)"), std::string::npos) << run.output;
}

TEST_F(RunErrorsTest, AModuleMissingFromTheBundleNamesTheAssetAndTheBundle) {
  // Written before the pack, so the bundle is up to date and the module is truly absent from it.
  scratch.Write(std::string(kGameRoot) + "Bootstrap.lua", "require 'Missing.Module'\n");
  ASSERT_EQ(RunGfhost("pack " + scratch.Path("Game")), 0);
  const gftest::GfhostOutcome run = RunBundles();
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.output.find("module 'Missing.Module' not found"), std::string::npos) << run.output;
  // The module name is lowered and its dot becomes a slash: Missing.Module is looked up as
  // luac/missing/module.
  EXPECT_NE(run.output.find("as the asset 'luac/missing/module' in the bundle 'Bundles/Windows/luac@1'"),
            std::string::npos)
      << run.output;
  // The folders of Lua's usual search path would only mislead here, so none may show up in the
  // message.
  EXPECT_EQ(run.output.find("/usr/"), std::string::npos) << run.output;
}

TEST_F(RunErrorsTest, ScriptPathsInErrorsReadTheSameFromSourceAndFromBytecode) {
  // The error is raised from the update function, after loading has succeeded, so its path comes
  // from what the packed chunk says about itself.
  scratch.Write(std::string(kGameRoot) + "Bootstrap.lua", "function GlobalUpdate() require('Sample.Broken').Fail() end\n");
  scratch.Write(std::string(kGameRoot) + "Sample/Broken.lua",
                "local Broken = {}\nfunction Broken.Fail()\n  error('broken on purpose')\nend\nreturn Broken\n");
  // Every "path.lua:line" in the output (std::regex trips a false GCC warning under the sanitizers).
  auto errorLines = [](const std::string& output) {
    std::string lines;
    // From each hit it walks back over letters and slashes to the start of the path and forward
    // over the digits of the line number. The mark is five characters long, so the digits start at
    // `at + 5`; a hit without digits is dropped.
    for (size_t at = output.find(".lua:"); at != std::string::npos; at = output.find(".lua:", at + 1)) {
      size_t begin = at;
      auto inPath = [&](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '/'; };
      while (begin > 0 && inPath(output[begin - 1])) --begin;
      size_t end = at + 5;
      while (end < output.size() && std::isdigit(static_cast<unsigned char>(output[end]))) ++end;
      if (end > at + 5) lines += output.substr(begin, end - begin) + " ";
    }
    return lines;
  };
  ASSERT_EQ(RunGfhost("pack " + scratch.Path("Game")), 0);
  // This output must be taken before the second pack, which replaces the bundles it was played
  // from.
  const std::string fromSource = errorLines(RunBundles().output);
  ASSERT_EQ(RunGfhost("pack " + scratch.Path("Game") + " --bytecode"), 0);
  const std::string fromBytecode = errorLines(RunBundles().output);
  EXPECT_NE(fromSource.find("Sample/Broken.lua:3"), std::string::npos) << fromSource;
  EXPECT_EQ(fromBytecode, fromSource);
}

// A malformed key would refuse every update much later; the run stops at once and names the setting.
TEST_F(RunErrorsTest, AMalformedUpdatePublicKeyEndsTheRunAtStart) {
  // An Ed25519 public key has 32 bytes, far more than these four characters can hold.
  scratch.Write("Game/ProjectSettings/host.json", R"({"updatePublicKey": "0123"})");
  const gftest::GfhostOutcome run =
      Gfhost("run " + scratch.Path("Game") + " --step 0.05 --unlimited --frames 5 --data-dir " + scratch.Path("data"));
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.output.find("the build setting \"updatePublicKey\" is not an Ed25519 public key"), std::string::npos)
      << run.output;
}

}  // namespace
