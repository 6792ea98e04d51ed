// The pack command through the real binary: usage errors, a failed pack and a good one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "gfhost_process.h"

namespace {

namespace fs = std::filesystem;

using gftest::RunGfhost;

// Runs the pack command as a separate process and judges it by its exit code and the files it
// leaves. Each test works on its own copy of the fixture game, so packing into it or deleting
// assets leaves the fixture unchanged.
class PackCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = fs::temp_directory_path() / ("gfhost-pack-cli-" + std::to_string(::getpid()));
    fs::remove_all(game);
    fs::copy(fs::path(GF_FIXTURES_DIR) / "bundles/game", game, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(game); }

  fs::path game;
};

TEST_F(PackCommandTest, AnswersUsageErrorsWithTwo) {
  EXPECT_EQ(RunGfhost("pack --help"), 0);
  EXPECT_EQ(RunGfhost("pack"), 2);
  EXPECT_EQ(RunGfhost("pack /no/such/game"), 2);
  EXPECT_EQ(RunGfhost("pack " + game.string() + " --platform amiga"), 2);
}

TEST_F(PackCommandTest, PacksAndFails) {
  EXPECT_EQ(RunGfhost("pack " + game.string() + " --platform android"), 0);
  EXPECT_TRUE(fs::exists(game / "Assets/StreamingAssets/Bundles/Android/Android"));
  fs::remove(game / "Assets/BundleResources/Atlas/Icons.atlas.json");  // the knight's sprite is gone
  // The same arguments succeeded above, so the 1 comes from the dangling sprite reference; 2 is
  // kept for unusable arguments.
  EXPECT_EQ(RunGfhost("pack " + game.string() + " --platform android"), 1);
}

}  // namespace
