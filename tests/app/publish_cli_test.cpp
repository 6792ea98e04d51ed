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
  scratch.Write("game/Assets/StreamingAssets/Bundles/Windows/version_list", "list");
  scratch.Write("game/Assets/StreamingAssets/version.txt", "1.0.0");
  const std::string game = scratch.Path("game");
  const std::string out = " --out " + scratch.Path("server");
  EXPECT_EQ(RunGfhost("publish --help"), 0);
  EXPECT_EQ(RunGfhost("publish"), 2);
  EXPECT_EQ(RunGfhost("publish " + game + out), 2);                 // no --version
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0"), 2);  // no --out
  EXPECT_EQ(RunGfhost("publish /no/such/game --version 1.0.0" + out), 2);
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0 --platform amiga" + out), 2);
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0" + out), 2);  // not X.Y.Z
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.1" + out), 1);  // the package says 1.0.0
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0 --sign-key /no/such/key" + out), 2);
  EXPECT_FALSE(scratch.Exists("server"));
  EXPECT_EQ(RunGfhost("publish " + game + " --version 1.0.0" + out), 0);
  EXPECT_EQ(scratch.Read("server/latest/Windows.txt"), "1.0.0");
}

}  // namespace
