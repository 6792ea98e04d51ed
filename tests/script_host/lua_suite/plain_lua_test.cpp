// Lua behaves as plain Lua inside the host where nothing asks otherwise: os.exit from any place the
// host calls into Lua, and log lines that hold every byte of their string.

#include <gtest/gtest.h>

#include <string>

#include "app/gfhost_process.h"
#include "common/scratch_dir.h"

namespace {

constexpr const char* kBootstrap = "Game/Assets/Game/Scripts/LuaScripts/Game/Bootstrap.lua";

// Each test gets a fresh project from the host's own "new" command, made inside the fixture's
// scratch folder. A test supplies only the text of Bootstrap.lua and judges the run by its exit
// code and output.
class PlainLua : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(gftest::RunGfhost("new " + scratch.Path("Game")), 0); }
  // It may be called several times in one test: the project stays, and each call overwrites
  // Bootstrap.lua before starting a new process.
  gftest::GfhostOutcome Run(const std::string& bootstrap) {
    scratch.Write(kBootstrap, bootstrap);
    return gftest::RunGfhost(
        "run " + scratch.Path("Game") + " --step 0.02 --unlimited --seconds 5 --data-dir " + scratch.Path("data"),
        scratch.Path("out.txt"));
  }
  gftest::ScratchDir scratch;
};

struct ExitCase {
  const char* from;
  const char* code;
};

class ExitFrom : public PlainLua, public ::testing::WithParamInterface<ExitCase> {};

// With close = true the state closes once (its finalizers run), then the process ends with the code.
TEST_P(ExitFrom, EndsTheProcessWithTheCodeAndClosesTheStateOnce) {
  // The global kept holds its object reachable, so ordinary collection can't run the finalizer;
  // its output shows that the state was closed.
  const std::string bootstrap =
      std::string("kept = setmetatable({}, { __gc = function() print('finalized') end })\n") + GetParam().code + "\n";
  // The expected code 7 differs from both 0 and 1, so an ordinary success or failure can't pass
  // for it.
  const gftest::GfhostOutcome run = Run(bootstrap);
  EXPECT_EQ(run.code, 7) << run.output;
  EXPECT_NE(run.output.find("finalized"), std::string::npos) << run.output;
}

// The 0.1 s waits span about five frames at a step of 0.02, so those exits happen well after
// Bootstrap.lua has returned. The last case calls os.exit from a coroutine's own Lua thread.
INSTANTIATE_TEST_SUITE_P(
    Places, ExitFrom,
    ::testing::Values(ExitCase{"Bootstrap", "os.exit(7, true)"},
                      ExitCase{"Hook", "function GlobalUpdate() os.exit(7, true) end"},
                      ExitCase{"Routine",
                               "GF.CoUtil.StartCoroutine(function() coroutine.yield(WaitForSeconds(0.1)) "
                               "os.exit(7, true) end)"},
                      ExitCase{"DelayedCall", "GF.CoUtil.DelayCall(0.1, function() os.exit(7, true) end)"},
                      ExitCase{"Coroutine",
                               "function GlobalUpdate() coroutine.wrap(function() os.exit(7, true) end)() end"}),
    [](const auto& info) { return std::string(info.param.from); });

// os.exit turns false into 1 and true into 0, while a number is the code itself. The first two
// calls leave out the close argument, so the state isn't closed.
TEST_F(PlainLua, ExitWithoutClosingAndWithABooleanAsPlainLuaReadsThem) {
  EXPECT_EQ(Run("function GlobalUpdate() os.exit(false) end").code, 1);
  EXPECT_EQ(Run("function GlobalUpdate() os.exit(3) end").code, 3);
  EXPECT_EQ(Run("GF.CoUtil.DelayCall(0.1, function() os.exit(true, true) end)").code, 0);
}

TEST_F(PlainLua, ALogLineHoldsEveryByteOfItsString) {
  const gftest::GfhostOutcome run = Run("Debug.Log('before\\0after') Application.Quit()");
  EXPECT_EQ(run.code, 0) << run.output;
  // The length counts 6 bytes of "before", the zero and 5 of "after". Without it the string would
  // end at the zero, and a truncated log line would match too.
  EXPECT_NE(run.output.find(std::string("before\0after", 12)), std::string::npos) << run.output;
}

}  // namespace
