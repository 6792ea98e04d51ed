// gfhost new: the smallest complete game, which runs as it is, packs, and runs from its bundles.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "common/scratch_dir.h"
#include "gfhost_process.h"

namespace {

using gftest::RunGfhost;

// The calls share one out.txt, each overwriting the last. That is fine because an outcome holds
// the text already read, so earlier outcomes stay usable.
class NewCommandTest : public ::testing::Test {
 protected:
  gftest::GfhostOutcome Gfhost(const std::string& arguments) {
    return RunGfhost(arguments, scratch.Path("out.txt"));
  }
  // The extra arguments are appended as they are, so a caller starts them with a space. The loose
  // run and the bundled run use the same data folder.
  std::string Run(const std::string& extra = "") {
    return "run " + scratch.Path("Tiny") + " --unlimited --step 0.05 --data-dir " + scratch.Path("data") + extra;
  }
  gftest::ScratchDir scratch;
};

TEST_F(NewCommandTest, TheNewGameRunsPacksAndRunsFromItsBundles) {
  ASSERT_EQ(Gfhost("new " + scratch.Path("Tiny")).code, 0);
  const nlohmann::json settings = nlohmann::json::parse(scratch.Read("Tiny/ProjectSettings/host.json"));
  // The product name is taken from the last part of the path given to "new".
  EXPECT_EQ(settings.at("productName"), "Tiny");
  EXPECT_EQ(settings.at("debuggerCorePath"), "");
  EXPECT_EQ(scratch.Read("Tiny/Assets/StreamingAssets/version.txt"), "1.0.0");
  const nlohmann::json luarc = nlohmann::json::parse(scratch.Read("Tiny/.luarc.json"));
  // One flat key with a dot in it, not an object inside another. The check is an ASSERT because
  // at() below would throw without the key.
  ASSERT_TRUE(luarc.contains("workspace.library"));
  // The language server finds the host's types where .luarc.json points.
  const std::string library = luarc.at("workspace.library").at(0);
  EXPECT_NE(scratch.Read("Tiny/" + library + "/gfhost.lua").find("---@class GF.Resource.ResourceManager"),
            std::string::npos);

  const gftest::GfhostOutcome loose = Gfhost(Run(" --strict"));
  EXPECT_EQ(loose.code, 0) << loose.output;
  EXPECT_NE(loose.output.find("tick 3 at"), std::string::npos) << loose.output;
  EXPECT_NE(loose.output.find("Tiny: done, quitting"), std::string::npos) << loose.output;
  // Beyond exiting with 0, the untouched template must not print a single warning under --strict.
  EXPECT_EQ(loose.output.find("[warning]"), std::string::npos) << loose.output;

  // Has to come before the --bundles run, which needs the packed files; the loose run above
  // happens while there are none.
  ASSERT_EQ(Gfhost("pack " + scratch.Path("Tiny")).code, 0);
  const gftest::GfhostOutcome packed = Gfhost(Run(" --bundles --strict"));
  EXPECT_EQ(packed.code, 0) << packed.output;
  EXPECT_NE(packed.output.find("Tiny: done, quitting"), std::string::npos) << packed.output;
}

// The template is written the way the project asks of game scripts: luacheck with the host's standard,
// which `gfhost new` writes into the game (luacheck is part of the development setup, as in CI).
TEST_F(NewCommandTest, TheTemplatesScriptsPassTheLint) {
  ASSERT_EQ(Gfhost("new " + scratch.Path("Tiny")).code, 0);
  const std::string command = "luacheck --no-color --formatter plain --config " + scratch.Path("Tiny/lint/gfhost.luacheckrc") +
                              " " + scratch.Path("Tiny/Assets") + " > " + scratch.Path("lint.txt") + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << scratch.Read("lint.txt");
}

TEST_F(NewCommandTest, AFolderThatHoldsAnythingIsRefusedUntouched) {
  scratch.Write("Busy/notes.txt", "mine");
  const gftest::GfhostOutcome refused = Gfhost("new " + scratch.Path("Busy"));
  // A refusal over the folder's contents is 1, unlike the 2 given for a malformed command line.
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.output.find("is not an empty folder"), std::string::npos) << refused.output;
  EXPECT_FALSE(std::filesystem::exists(scratch.Path("Busy/ProjectSettings")));
  EXPECT_EQ(scratch.Read("Busy/notes.txt"), "mine");
}

// The folder's name becomes the game's name inside Lua strings and JSON.
TEST_F(NewCommandTest, AFolderNameThatCannotNameTheGameIsRefused) {
  const gftest::GfhostOutcome refused = Gfhost("new '" + scratch.Path("My\"Game") + "'");
  EXPECT_EQ(refused.code, 2) << refused.output;
  EXPECT_NE(refused.output.find("without quotes"), std::string::npos) << refused.output;
  EXPECT_FALSE(std::filesystem::exists(scratch.Path("My\"Game")));
}

}  // namespace
