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
  // The arguments are pasted in as shell text, so one string can carry several options. The error
  // stream is sent after the normal output into the same file, so tracebacks are caught too.
  std::string command = std::string(GF_GFHOST_BINARY) + " run " + arguments + " --unlimited --data-dir " +
                        (dir / "data").string() + " >" + log.string() + " 2>&1";
  // system waits for the run to end, so the log is complete when it is read; the text must be
  // copied out before the scratch folder goes at the return.
  int status = std::system(command.c_str());
  std::stringstream text;
  text << std::ifstream(log).rdbuf();
  output = text.str();
  // The status also encodes how the process ended. -1 stands for an end without a normal exit and
  // cannot be confused with an exit code, which lies between 0 and 255.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  // Moves on by one character, so overlapping matches count too: "aa" occurs twice in "aaa".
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
  // The sample's timeline taps "Log in" and the bag opens (on the real clock of this run; the stepped
  // runs of tests/app check every step of the timeline).
  EXPECT_THAT(output, HasSubstr(" logs in"));
  EXPECT_THAT(output, HasSubstr("ui: bag holds 200 things, 30 slots made"));
  EXPECT_THAT(output, HasSubstr("ui: after expiry, packages none"));
  EXPECT_THAT(output, HasSubstr("ui: done, packages none"));
  EXPECT_THAT(output, HasSubstr("engine: the turret faces (0.71, 0.00, 0.71), yaw 45"));
  EXPECT_THAT(output, HasSubstr("engine: the crate arrived at (0.00, 0.00, 5.00)"));
  EXPECT_THAT(output, HasSubstr("quitting"));
  EXPECT_THAT(output, ::testing::Not(HasSubstr("[error]")));
}

// A cancelled login is an ordinary outcome for the game, so the exit code is still 0.
TEST(SampleGame, HowTheFacebookLoginEndsIsARunSetting) {
  std::string output;
  ASSERT_EQ(RunGfhost("--step 0.1 --fb-login cancel", output), 0) << output;
  EXPECT_THAT(output, HasSubstr("User cancelled login"));
  EXPECT_THAT(output, HasSubstr("facebook: not logged in"));
}

TEST(SampleGame, TheBattleMapPlaysItsInputTimelineToTheEnd) {
  std::string output;
  // GF_SOURCE_DIR has to be a string literal, since it is joined to the path beside it at compile
  // time.
  ASSERT_EQ(RunGfhost(std::string("--step 0.02 --input ") + GF_SOURCE_DIR "/game/input/battle.json", output), 0)
      << output;
  EXPECT_THAT(output, HasSubstr("battle map: the orbit coasts on after the release"));
  EXPECT_THAT(output, HasSubstr("battle map: the zoom drifted back to 20"));
  EXPECT_THAT(output, HasSubstr("battle map: pinched (2 steps)"));
  EXPECT_THAT(output, HasSubstr("battle map: tapped Ogre"));
  EXPECT_THAT(output, HasSubstr("battle map: a tap at (640, 360) on Ogre"));
  EXPECT_THAT(output, ::testing::Not(HasSubstr("[error]")));
}

// The battle scene's story, in the order it happens on a stepped clock.
TEST(SampleGame, TheBattleSceneTellsItsStoryInOrder) {
  std::string output;
  // A fixed step and seed make the positions and moments below repeat from run to run.
  ASSERT_EQ(RunGfhost("--step 0.02 --seed 1 --strict", output), 0) << output;
  // The numbers hang together: of the 75 damage the shield takes 30 and health 45, leaving 55%;
  // the poison's 35 then meets no shield and leaves 20%.
  const char* story[] = {
      "battle: the main tower drops in (gravity off during the eased fall)",
      "battle: the fence has 2 posts; a ray west from the tower meets Fence at x = -4.0",
      "battle: the Grunt's body turned to 180 (right half of the screen)",
      "battle: the tower's eased drop ended at y = 3.0; gravity takes it from here",
      "battle: the Scout is at its waypoint, on to the tower",
      "battle: the fence stopped the boulder at x = -3.7",
      "battle: the Grunt's health bar faces the camera: true",
      "battle: the Scout reached the tower (x = 3.0)",
      "battle: an arrow flies at the Grunt",
      "battle: the arrow hit the Grunt",
      "battle: the Grunt is shot for 75 (30 on the shield): health 55% yellow, shield 0%",
      "battle: combat text \"-75\" over the Grunt",
      "battle: the Grunt's knock-back is spent",
      "battle: the Grunt reached the tower (x = 1.9)",
      "battle: the Grunt is poisoned for 35 (0 on the shield): health 20% red",
      "battle: 4 enemies stand in front of the tower within 6; the nearest three: Grunt 1.9, Scout 3.0, Brute 5.0",
      "battle: the aiming line follows the Grunt (end x = 1.9, 11 points)",
  };
  size_t at = 0;
  for (const char* line : story) {
    // Each search starts where the line before was found, so a line that appears only earlier
    // counts as missing. Other output may stand between the lines.
    const size_t found = output.find(line, at);
    // Stops at the first miss, because the position would be useless for the lines that follow.
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << output;
    at = found;
  }
  // Looked for in the whole output, since the place of these two lines in the story is not fixed.
  EXPECT_THAT(output, HasSubstr("battle: the tower landed under gravity at y = 1.00 (gravity on)"));
  EXPECT_THAT(output, HasSubstr("battle: the plane holds at height 1"));
}

// The bootstrap's Lua error has to reach the shell as exit code 1 along with its traceback. The
// frame limit bounds the run in case the launch does not fail.
TEST(SampleGame, ABootstrapThatFailsEndsTheRunWithItsTraceback) {
  std::string output;
  std::string game = std::string(GF_FIXTURES_DIR) + "/script_host/broken_bootstrap";
  EXPECT_EQ(RunGfhost(game + " --frames 5", output), 1) << output;
  EXPECT_THAT(output, HasSubstr("Bootstrap.lua:2: bootstrap cannot start"));
  EXPECT_THAT(output, HasSubstr("stack traceback"));
}

}  // namespace
