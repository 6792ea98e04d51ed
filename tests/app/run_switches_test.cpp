// Run options that set the main object's switches, seen from the scripts of a one-file game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"

namespace {

// Both runs use the same script and data folder and differ only in the flag, so the first pins the
// default (true) and the second shows that the flag alone turns it to false.
TEST(RunSwitches, NoGameUpdateTurnsTheWritableCopyOff) {
  gftest::ScratchDir game;
  game.Write("Assets/Game/Scripts/LuaScripts/Game/Bootstrap.lua",
             "print('IsGameUpdate=' .. tostring(GF.Main.Inst.IsGameUpdate))\n");
  const std::string run = "run " + game.Path() + " --frames 1 --unlimited --data-dir " + game.Path("data");
  // Each flag carries its own leading space because it is appended straight to the command line;
  // the empty one leaves the command as it is.
  for (const auto& [flag, expected] : {std::pair{"", "IsGameUpdate=true"}, {" --no-game-update", "IsGameUpdate=false"}}) {
    const gftest::GfhostOutcome outcome = gftest::RunGfhost(run + flag, game.path() / "out.txt");
    EXPECT_EQ(outcome.code, 0) << outcome.output;
    EXPECT_NE(outcome.output.find(expected), std::string::npos) << flag << "\n" << outcome.output;
  }
}

TEST(RunSwitches, LogLevelFiltersTheConsoleByLevel) {
  gftest::ScratchDir game;
  game.Write("Assets/Game/Scripts/LuaScripts/Game/Bootstrap.lua",
             "Debug.Log('line i') Debug.LogWarning('line w') Debug.LogError('line e')\n");
  const std::string run = "run " + game.Path() + " --frames 1 --unlimited --data-dir " + game.Path("data");
  // Whether info and warning output is expected under the flag. Errors have no field because the
  // error line must appear in all three cases.
  struct Case {
    const char* flag;
    bool info, warning;
  };
  for (const Case& c : {Case{"", true, true}, Case{" --log-level warning", false, true},
                        Case{" --log-level error", false, false}}) {
    const gftest::GfhostOutcome outcome = gftest::RunGfhost(run + c.flag, game.path() / "out.txt");
    EXPECT_EQ(outcome.code, 0) << outcome.output;
    // Matches the bare tag, not "line i", so with a filter on, an info line from any source fails
    // the case.
    EXPECT_EQ(outcome.output.find("[info]") != std::string::npos, c.info) << c.flag << "\n" << outcome.output;
    EXPECT_EQ(outcome.output.find("[warning] line w") != std::string::npos, c.warning) << c.flag;
    EXPECT_NE(outcome.output.find("[error] line e"), std::string::npos) << c.flag << "\n" << outcome.output;
  }
  // An unknown level name must end with exit code 2.
  EXPECT_EQ(gftest::RunGfhost(run + " --log-level verbose"), 2);
}

TEST(RunSwitches, AWindowWithoutADisplayIsRefusedByTheHostAlone) {
  gftest::ScratchDir game;
  game.Write("Assets/Game/Scripts/LuaScripts/Game/Bootstrap.lua", "\n");
  // The variables are unset for the child only, so the outcome doesn't depend on the desktop
  // session the tests run in.
  const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ") +
                              GF_GFHOST_BINARY + " run " + game.Path() + " --window --frames 1 --data-dir " +
                              game.Path("data") + " >" + game.Path("out.txt") + " 2>&1";
  const int status = std::system(command.c_str());
  const std::string output = game.Read("out.txt");
  // std::system returns a wait status, not the exit code itself, so it is only compared with zero.
  EXPECT_NE(status, 0) << output;
  EXPECT_NE(output.find("gfhost: cannot open a window (no display"), std::string::npos) << output;
  EXPECT_EQ(output.find("XDG_RUNTIME_DIR"), std::string::npos) << output;
}

}  // namespace
