// The sample game packed and then played from its bundles, scripts included, through the real binary.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "gfhost_process.h"

namespace {

namespace fs = std::filesystem;
using gftest::RunGfhost;

TEST(RunFromBundles, TheSampleGamePlaysFromItsPackedBundles) {
  const fs::path scratch = fs::temp_directory_path() / ("gfhost-run-bundles-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  fs::copy(fs::path(GF_FIXTURES_DIR) / "../../game", scratch / "game", fs::copy_options::recursive);
  // Packed afresh, so the run reads what this build's packer wrote.
  fs::remove_all(scratch / "game/Assets/StreamingAssets/Bundles");
  const fs::path log = scratch / "out.txt";

  const gftest::GfhostOutcome pack = RunGfhost("pack " + (scratch / "game").string(), log);
  ASSERT_EQ(pack.code, 0) << pack.output;
  ASSERT_TRUE(fs::exists(scratch / "game/Assets/StreamingAssets/Bundles"));

  const gftest::GfhostOutcome run = RunGfhost("run " + (scratch / "game").string() + " --bundles --unlimited --data-dir " +
                                    (scratch / "data").string(),
                                log);
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("LoadBundle luac"), std::string::npos) << run.output;  // scripts came from a bundle
  EXPECT_NE(run.output.find("gfhost sample: done"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  fs::remove_all(scratch);
}

}  // namespace
