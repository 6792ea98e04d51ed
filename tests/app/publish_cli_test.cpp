// The publish command through the real binary: usage errors answer 2, a failed publish 1, a good one 0.

#include <gtest/gtest.h>

#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"

namespace {

using gftest::RunGfhost;

TEST(PublishCommandTest, AnswersWithTheDocumentedExitCodes) {
  gftest::ScratchDir scratch;
  scratch.Write("game/Assets/StreamingAssets/Bundles/Windows/Windows", "manifest");
  const std::string game = scratch.Path("game");
  const std::string out = " --out " + scratch.Path("server");
  EXPECT_EQ(RunGfhost("publish --help"), 0);
  EXPECT_EQ(RunGfhost("publish"), 2);
  EXPECT_EQ(RunGfhost("publish " + game + out), 2);                 // no --version
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0"), 2);  // no --out
  EXPECT_EQ(RunGfhost("publish /no/such/game --version 1.0.0" + out), 2);
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0 --platform amiga" + out), 2);
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0" + out), 1);
  EXPECT_FALSE(scratch.Exists("server"));
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0" + out), 0);
  EXPECT_EQ(scratch.Read("server/latest/Windows.txt"), "1.0.0");
}

}  // namespace
