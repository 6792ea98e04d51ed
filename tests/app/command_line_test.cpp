/*
 * Starts the real gfhost binary with one argument string after another and checks how it answers.
 * A table of cases pins the exit codes, 0 for help and 2 for a command line it refuses, with the
 * output thrown away. A separate test captures the help and version texts in scratch files to look
 * at their wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/scratch_dir.h"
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

// "nan" and "inf" are listed because number parsers accept them, and nan also slips through a
// plain range check since its comparisons are false. The empty string is gfhost started without a
// command. In the frames and seconds case it is the pair that is refused.
INSTANTIATE_TEST_SUITE_P(
    Usage, CommandLineTest,
    ::testing::Values(UsageCase{"--help", 0}, UsageCase{"run --help", 0}, UsageCase{"", 2},
                      UsageCase{"fly", 2}, UsageCase{"run --platform amiga", 2},
                      UsageCase{"run --frames 0", 2}, UsageCase{"run --frames 2 --seconds 1", 2},
                      UsageCase{"run /no/such/game", 2}, UsageCase{"run --fps", 2},
                      UsageCase{"run --update-server ftp://host/updates", 2},
                      UsageCase{"run --fb-login maybe", 2}, UsageCase{"run --step 0", 2},
                      UsageCase{"run --step 1", 2}, UsageCase{"new", 2},
                      UsageCase{"run --seconds nan", 2}, UsageCase{"run --seconds inf", 2},
                      UsageCase{"run --advertising-id-delay nan", 2}));

TEST(CommandLineHelp, ShowsTheDefaultsAndTheVersion) {
  gftest::ScratchDir scratch;
  const gftest::GfhostOutcome help = RunGfhost("run --help", scratch.Path("help.txt"));
  EXPECT_EQ(help.code, 0);
  // The fragments with "=" pin default values, so changing a default in the program means changing
  // it here too.
  for (const char* shown : {"--platform TEXT:{linux,android,ios,windows,macos}=linux", "=60", "--step", "--seed",
                            "--strict", "--watch"}) {
    EXPECT_NE(help.output.find(shown), std::string::npos) << shown << "\n" << help.output;
  }
  const gftest::GfhostOutcome version = RunGfhost("--version", scratch.Path("version.txt"));
  EXPECT_EQ(version.code, 0);
  EXPECT_TRUE(version.output.starts_with("gfhost ")) << version.output;
}

}  // namespace
