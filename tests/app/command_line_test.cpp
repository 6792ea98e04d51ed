#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

// Runs the real binary and answers its exit code.
int RunGfhost(const std::string& arguments) {
  std::string command = std::string(GF_GFHOST_BINARY) + " " + arguments + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct UsageCase {
  const char* arguments;
  int exitCode;
};

class CommandLineTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandLineTest, AnswersWithTheDocumentedExitCode) {
  EXPECT_EQ(RunGfhost(GetParam().arguments), GetParam().exitCode) << GetParam().arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Usage, CommandLineTest,
    ::testing::Values(UsageCase{"--help", 0}, UsageCase{"run --help", 0}, UsageCase{"", 2},
                      UsageCase{"fly", 2}, UsageCase{"run --platform amiga", 2},
                      UsageCase{"run --frames 0", 2}, UsageCase{"run --frames 2 --seconds 1", 2},
                      UsageCase{"run /no/such/game", 2}, UsageCase{"run --fps", 2}));

}  // namespace
