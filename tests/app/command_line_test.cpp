#include <gtest/gtest.h>

#include <string>

#include "gfhost_process.h"

namespace {

using gftest::RunGfhost;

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
                      UsageCase{"run /no/such/game", 2}, UsageCase{"run --fps", 2},
                      UsageCase{"run --update-server ftp://host/updates", 2},
                      UsageCase{"run --fb-login maybe", 2}));

}  // namespace
