// gfhost run --watch, through the real binary: the game rewrites one of its own scripts while it runs
// (as an editor would), and the host reloads the game on the edit, keeps the running scripts through a
// broken edit, and reloads again once the script compiles. A reload leaves one clean game running.

#include <gtest/gtest.h>

#include <string>

#include "common/scratch_dir.h"
#include "gfhost_process.h"

namespace {

using gftest::RunGfhost;

constexpr const char* kRoot = "Game/Assets/Game/Scripts/LuaScripts/Game/";

class RunWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunGfhost("new " + scratch.Path("Game")), 0);
    scratch.Write(std::string(kRoot) + "Phase.lua", "return 1\n");
    // Each phase waits a few frames, then edits Phase.lua; phase 2 first breaks it.
    scratch.Write(std::string(kRoot) + "Bootstrap.lua", R"(
local phase = require "Phase"
print("bootstrap: phase " .. phase)
local function Edit(text)
  local file = assert(io.open(")" + scratch.Path(std::string(kRoot) + "Phase.lua") + R"(", "w"))
  file:write(text)
  file:close()
end
local frames = 0
function GlobalUpdate()
  frames = frames + 1
  if phase == 1 and frames == 5 then Edit("return 2\n") end
  if phase == 2 and frames == 5 then Edit("return (\n") end
  if phase == 2 and frames == 15 then
    print("phase 2 survived the broken edit")
    Edit("return 3\n")
  end
  if phase == 3 then Application.Quit() end
end
)");
  }
  gftest::ScratchDir scratch;
};

bool Before(const std::string& text, const std::string& first, const std::string& second) {
  auto a = text.find(first), b = text.find(second);
  return a != std::string::npos && b != std::string::npos && a < b;
}

TEST_F(RunWatchTest, AnEditReEntersLuaAndABrokenEditKeepsTheRunningScripts) {
  const gftest::GfhostOutcome run =
      RunGfhost("run " + scratch.Path("Game") + " --watch --step 0.05 --unlimited --frames 300 --data-dir " +
                    scratch.Path("data"),
                scratch.Path("out.txt"));
  const std::string& out = run.output;
  EXPECT_EQ(run.code, 0) << out;
  EXPECT_TRUE(Before(out, "bootstrap: phase 1", "reloading the game for Assets/Game/Scripts/LuaScripts/Game/Phase.lua"))
      << out;
  EXPECT_TRUE(Before(out, "bootstrap: phase 2", "Assets/Game/Scripts/LuaScripts/Game/Phase.lua does not compile"))
      << out;
  EXPECT_NE(out.find("Phase.lua:2: unexpected symbol near <eof>"), std::string::npos) << out;
  EXPECT_TRUE(Before(out, "does not compile", "phase 2 survived the broken edit")) << out;
  EXPECT_TRUE(Before(out, "phase 2 survived the broken edit", "bootstrap: phase 3")) << out;
  EXPECT_EQ(out.find("stopped after 300 frames"), std::string::npos) << out;
  EXPECT_EQ(out.find("cannot dispose"), std::string::npos) << out;
}

// Each phase builds its world (a ball in the scene, a kept one, a tap handler, a routine, a delayed
// call), then edits Phase.lua; the last phase counts what is left of the earlier ones when a tap comes.
TEST_F(RunWatchTest, AReloadLeavesOneCleanGameRunning) {
  scratch.Write(std::string(kRoot) + "Bootstrap.lua", R"(
local phase = require "Phase"
print("bootstrap: phase " .. phase)
GameObject("Ball")
Object.DontDestroyOnLoad(GameObject("Ball"))
GF.Input.GestureListener.Inst:OnSimpleTapEvent("+", function() print("tap handled by phase " .. phase) end)
GF.CoUtil.StartCoroutine(function() while true do coroutine.yield(nil) end end)
GF.CoUtil.DelayCall(100, function() print("late call of phase " .. phase) end)
local function Edit(text)
  local file = assert(io.open(")" + scratch.Path(std::string(kRoot) + "Phase.lua") + R"(", "w"))
  file:write(text)
  file:close()
end
local frames = 0
function GlobalUpdate()
  frames = frames + 1
  if phase < 3 and frames == 5 then Edit("return " .. (phase + 1) .. "\n") end
  if phase == 3 and frames == 60 then
    local balls = 0
    local ball = GameObject.Find("Ball")
    while ball do
      balls = balls + 1
      ball.name = "Counted"
      ball = GameObject.Find("Ball")
    end
    print("balls: " .. balls)
    Application.Quit()
  end
end
)");
  scratch.Write("taps.json", R"([{ "frame": 50, "event": "touchDown", "x": 100, "y": 100 },
                                 { "frame": 51, "event": "touchUp", "x": 100, "y": 100 }])");
  const gftest::GfhostOutcome run =
      RunGfhost("run " + scratch.Path("Game") + " --watch --step 0.05 --unlimited --frames 300 --input " +
                    scratch.Path("taps.json") + " --data-dir " + scratch.Path("data"),
                scratch.Path("out.txt"));
  const std::string& out = run.output;
  EXPECT_EQ(run.code, 0) << out;
  EXPECT_NE(out.find("bootstrap: phase 3"), std::string::npos) << out;
  EXPECT_NE(out.find("tap handled by phase 3"), std::string::npos) << out;
  EXPECT_EQ(out.find("tap handled by phase 1"), std::string::npos) << out;
  EXPECT_EQ(out.find("tap handled by phase 2"), std::string::npos) << out;
  EXPECT_NE(out.find("balls: 2"), std::string::npos) << out;
  EXPECT_EQ(out.find("cannot dispose"), std::string::npos) << out;
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
}

TEST_F(RunWatchTest, TheNewGameTemplateKeepsRunning) {
  ASSERT_EQ(RunGfhost("new " + scratch.Path("Fresh")), 0);
  const gftest::GfhostOutcome run = RunGfhost(
      "run " + scratch.Path("Fresh") + " --watch --step 0.05 --unlimited --frames 100 --data-dir " + scratch.Path("data"),
      scratch.Path("out.txt"));
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("stopped after 100 frames"), std::string::npos) << run.output;
}

TEST_F(RunWatchTest, IsRefusedWithBundles) {
  EXPECT_EQ(RunGfhost("run " + scratch.Path("Game") + " --watch --bundles"), 2);
}

}  // namespace
