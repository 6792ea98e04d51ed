// Run options that set the main object's switches, seen from the scripts of a one-file game.

#include <gtest/gtest.h>

#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"

namespace {

TEST(RunSwitches, NoGameUpdateTurnsTheWritableCopyOff) {
  gftest::ScratchDir game;
  game.Write("Assets/Game/Scripts/LuaScripts/Game/Bootstrap.lua",
             "print('IsGameUpdate=' .. tostring(GF.Main.Inst.IsGameUpdate))\n");
  const std::string run = "run " + game.Path() + " --frames 1 --unlimited --data-dir " + game.Path("data");
  for (const auto& [flag, expected] : {std::pair{"", "IsGameUpdate=true"}, {" --no-game-update", "IsGameUpdate=false"}}) {
    const gftest::GfhostOutcome outcome = gftest::RunGfhost(run + flag, game.path() / "out.txt");
    EXPECT_EQ(outcome.code, 0) << outcome.output;
    EXPECT_NE(outcome.output.find(expected), std::string::npos) << flag << "\n" << outcome.output;
  }
}

}  // namespace
