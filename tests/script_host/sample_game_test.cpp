#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/scratch_dir.h"

namespace {

using ::testing::HasSubstr;

// Runs the real binary with its output in a file; answers the exit code and fills `output`. A folder of
// its own: runs of other build trees must not share it.
int RunGfhost(const std::string& arguments, std::string& output) {
  gftest::ScratchDir scratch;
  const std::filesystem::path dir = scratch.path();
  auto log = dir / "output.txt";
  std::string command = std::string(GF_GFHOST_BINARY) + " run " + arguments + " --unlimited --data-dir " +
                        (dir / "data").string() + " >" + log.string() + " 2>&1";
  int status = std::system(command.c_str());
  std::stringstream text;
  text << std::ifstream(log).rdbuf();
  output = text.str();
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(SampleGame, PlaysHeadlessUntilItQuits) {
  std::string output;
  ASSERT_EQ(RunGfhost("", output), 0) << output;
  EXPECT_THAT(output, HasSubstr("first frame (greetings from the Local root"));
  EXPECT_THAT(output, HasSubstr("Hero is the sample hero, standing at (2.00, 0.00, 0.00)"));
  EXPECT_THAT(output, HasSubstr("countdown: 0"));
  EXPECT_THAT(output, HasSubstr("FB Inited"));
  EXPECT_THAT(output, HasSubstr("facebook: logged in as 1000…"));
  EXPECT_THAT(output, HasSubstr("ThinkingAnalytics: started for app c8b6…"));
  EXPECT_THAT(output, HasSubstr("fps: average"));
  // The sample's input timeline presses the memory button once; the panel's rows are logged once.
  EXPECT_THAT(output, HasSubstr("memory: Supported: True"));
  EXPECT_EQ(Occurrences(output, "memory: Temp Allocator Size: 0 Bytes"), 1);
  // The UI scene: a click sound through the Lua sound manager, the bag over the login window, expiry.
  EXPECT_THAT(output, HasSubstr("sound: click.audio.json (0.08 s) at volume 1.0"));
  EXPECT_THAT(output, HasSubstr("ui: bag holds 3 items, on top: true"));
  EXPECT_THAT(output, HasSubstr("ui: after expiry, packages none"));
  EXPECT_THAT(output, HasSubstr("ui: done, packages none"));
  EXPECT_THAT(output, HasSubstr("quitting"));
  EXPECT_THAT(output, ::testing::Not(HasSubstr("[error]")));
}

TEST(SampleGame, HowTheFacebookLoginEndsIsARunSetting) {
  std::string output;
  ASSERT_EQ(RunGfhost("--step 0.1 --fb-login cancel", output), 0) << output;
  EXPECT_THAT(output, HasSubstr("User cancelled login"));
  EXPECT_THAT(output, HasSubstr("facebook: not logged in"));
}

TEST(SampleGame, TheBattleMapPlaysItsInputTimelineToTheEnd) {
  std::string output;
  ASSERT_EQ(RunGfhost(std::string("--step 0.02 --input ") + GF_SOURCE_DIR "/game/input/battle.json", output), 0)
      << output;
  EXPECT_THAT(output, HasSubstr("battle map: the orbit coasts on after the release"));
  EXPECT_THAT(output, HasSubstr("battle map: the zoom drifted back to 20"));
  EXPECT_THAT(output, HasSubstr("battle map: pinched (2 steps)"));
  EXPECT_THAT(output, HasSubstr("battle map: tapped Ogre"));
  EXPECT_THAT(output, HasSubstr("battle map: a tap at (640, 360) on Ogre"));
  EXPECT_THAT(output, ::testing::Not(HasSubstr("[error]")));
}

TEST(SampleGame, ABootstrapThatFailsEndsTheRunWithItsTraceback) {
  std::string output;
  std::string game = std::string(GF_FIXTURES_DIR) + "/script_host/broken_bootstrap";
  EXPECT_EQ(RunGfhost(game + " --frames 5", output), 1) << output;
  EXPECT_THAT(output, HasSubstr("Bootstrap.lua:2: bootstrap cannot start"));
  EXPECT_THAT(output, HasSubstr("stack traceback"));
}

}  // namespace
