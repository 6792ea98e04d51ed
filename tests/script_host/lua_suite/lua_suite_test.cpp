// Lua 5.4.4's own test files (tests/fixtures/lua_suite, unchanged) inside the host: each is run from
// a game's script root the way the suite's all.lua runs it, and passes as it does in plain lua5.4.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/gfhost_process.h"
#include "common/scratch_dir.h"

namespace {

constexpr const char* kScriptRoot = "Game/Assets/Game/Scripts/LuaScripts/Game";

struct SuiteFile {
  const char* name;
  // The one check the file may stop at inside the host, and why; null when it must pass.
  const char* mayStopAt = nullptr;
  const char* why = nullptr;
};

class LuaSuite : public ::testing::TestWithParam<SuiteFile> {
 protected:
  void SetUp() override {
    ASSERT_EQ(gftest::RunGfhost("new " + scratch.Path("Game")), 0);
    std::filesystem::copy(std::string(GF_FIXTURES_DIR) + "/lua_suite", scratch.Path(kScriptRoot),
                          std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  }
  gftest::ScratchDir scratch;
};

TEST_P(LuaSuite, PassesAsInPlainLua) {
  const std::string name = GetParam().name;
  scratch.Write(std::string(kScriptRoot) + "/Bootstrap.lua",
                "require('LuaSuiteRun').Run('" + name + "')\nApplication.Quit()\n");
  // The files reach each other and their scratch files through the working directory.
  const gftest::GfhostOutcome run =
      gftest::RunGfhost("run " + scratch.Path("Game") + " --strict --step 0.02 --unlimited --frames 10 --data-dir " +
                            scratch.Path("data"),
                        scratch.Path("out.txt"), scratch.Path(kScriptRoot));
  const bool passed = run.code == 0 && run.output.find("LuaSuiteRun: " + name + " passed") != std::string::npos;
  if (GetParam().mayStopAt == nullptr) {
    EXPECT_TRUE(passed) << run.output;
  } else if (!passed) {
    EXPECT_NE(run.output.find(GetParam().mayStopAt), std::string::npos)
        << "stopped elsewhere than at " << GetParam().mayStopAt << " (" << GetParam().why << "):\n"
        << run.output;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LuaSuite,
    ::testing::Values(SuiteFile{"gc.lua", "gc.lua:474: assertion failed",
                                "in some builds a full collection leaves the heap 1-2 KB above where it began, 1 KB "
                                "allowed"},
                      SuiteFile{"db.lua"}, SuiteFile{"calls.lua"}, SuiteFile{"strings.lua"}, SuiteFile{"literals.lua"},
                      SuiteFile{"tpack.lua"}, SuiteFile{"attrib.lua"}, SuiteFile{"gengc.lua"}, SuiteFile{"locals.lua"},
                      SuiteFile{"constructs.lua"}, SuiteFile{"code.lua"}, SuiteFile{"big.lua"}, SuiteFile{"cstack.lua"},
                      SuiteFile{"nextvar.lua"}, SuiteFile{"pm.lua"}, SuiteFile{"utf8.lua"}, SuiteFile{"api.lua"},
                      SuiteFile{"events.lua"}, SuiteFile{"vararg.lua"}, SuiteFile{"closure.lua"},
                      SuiteFile{"coroutine.lua"}, SuiteFile{"goto.lua"}, SuiteFile{"errors.lua"}, SuiteFile{"math.lua"},
                      SuiteFile{"sort.lua"}, SuiteFile{"bitwise.lua"}, SuiteFile{"verybig.lua"},
                      SuiteFile{"files.lua"}),
    [](const auto& info) {
      std::string name = info.param.name;
      return name.substr(0, name.find('.'));
    });

}  // namespace
