#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using ::testing::HasSubstr;

// Runs the real binary with its output in a file; answers the exit code and fills `output`.
int RunGfhost(const std::string& arguments, std::string& output) {
  auto dir = std::filesystem::temp_directory_path() / "gfhost-tests" / "SampleGame";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto log = dir / "output.txt";
  std::string command = std::string(GF_GFHOST_BINARY) + " run " + arguments + " --unlimited --data-dir " +
                        (dir / "data").string() + " >" + log.string() + " 2>&1";
  int status = std::system(command.c_str());
  std::stringstream text;
  text << std::ifstream(log).rdbuf();
  output = text.str();
  std::filesystem::remove_all(dir);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SampleGame, PlaysHeadlessUntilItQuits) {
  std::string output;
  ASSERT_EQ(RunGfhost("", output), 0) << output;
  EXPECT_THAT(output, HasSubstr("first frame (greetings from the Local root"));
  EXPECT_THAT(output, HasSubstr("Hero is the sample hero, standing at (2.00, 0.00, 0.00)"));
  EXPECT_THAT(output, HasSubstr("countdown: 0"));
  EXPECT_THAT(output, HasSubstr("quitting"));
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
