// Runs for tests and tools, through the real binary: stepped game time, repeatable random numbers and
// time stamps, and Lua errors that count (and fail the run under --strict).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"

namespace {

using gftest::RunGfhost;

std::string Game(const char* name) { return std::string(GF_FIXTURES_DIR) + "/app/" + name; }

class RunSteppedTest : public ::testing::Test {
 protected:
  gftest::GfhostOutcome Run(const std::string& arguments) {
    return RunGfhost("run " + arguments + " --unlimited --data-dir " + scratch.Path("data"), scratch.Path("out.txt"));
  }
  // The report line, from "time " to the end of its line (std::regex trips a false GCC warning under the
  // sanitizers).
  static std::string Report(const std::string& output) {
    const auto start = output.find("time ");
    if (start == std::string::npos) return "";
    return output.substr(start, output.find('\n', start) - start);
  }
  gftest::ScratchDir scratch;
};

TEST_F(RunSteppedTest, GameTimeAndTimeStampsAdvanceByTheStepAndTheRunRepeats) {
  const gftest::GfhostOutcome first = Run(Game("stepped") + " --step 0.25");
  ASSERT_EQ(first.code, 0) << first.output;
  // 241 frames of 0.25 s. Bootstrap runs in frame 1, after its physics steps: from then on 60 s of game
  // time, stepped 0.02 s at a time, and time stamps 60 s apart.
  EXPECT_TRUE(Report(first.output).starts_with("time 60.250000, physics steps 3000, stamps 60, random "))
      << first.output;
  EXPECT_NE(first.output.find("stopped after 241 frames, 60.25 s of game time"), std::string::npos) << first.output;

  const gftest::GfhostOutcome again = Run(Game("stepped") + " --step 0.25");
  EXPECT_EQ(Report(again.output), Report(first.output));
  const gftest::GfhostOutcome reseeded = Run(Game("stepped") + " --step 0.25 --seed 7");
  EXPECT_NE(Report(reseeded.output), Report(first.output));
  EXPECT_EQ(Report(Run(Game("stepped") + " --step 0.25 --seed 7").output), Report(reseeded.output));
}

TEST_F(RunSteppedTest, LuaErrorsAreCountedAndEndAStrictRun) {
  const gftest::GfhostOutcome lenient = Run(Game("failing_hook") + " --step 0.25 --frames 12");
  EXPECT_EQ(lenient.code, 0) << lenient.output;
  EXPECT_NE(lenient.output.find("stopped after 12 frames, 3.00 s of game time, 10 Lua error(s) (9 repeated)"),
            std::string::npos)
      << lenient.output;

  const gftest::GfhostOutcome strict = Run(Game("failing_hook") + " --step 0.25 --frames 12 --strict");
  EXPECT_EQ(strict.code, 1) << strict.output;
  EXPECT_NE(strict.output.find("stopped after 3 frames"), std::string::npos) << strict.output;
}

}  // namespace
