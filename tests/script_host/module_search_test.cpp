// What require may reach: the host's roots (or bundles) and the preloads, never the working directory,
// the system's Lua folders or a native library; the debugger core only as the build names it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/scratch_dir.h"
#include "lua_host_fixture.h"

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;

// Gives each test a game folder and a working directory of its own, so that a stray file in the
// working directory can be told from one in the script roots.
class ModuleSearch : public LuaHostTest {
 protected:
  void TearDown() override {
    // The working directory belongs to the whole process. It goes back before the scratch folders
    // are destroyed, so later tests do not start in a folder that is gone.
    std::filesystem::current_path(startDir);
    LuaHostTest::TearDown();
  }
  // A game of its own: a Bootstrap and the build settings given.
  void MakeGame(const std::string& hostJson) {
    game.Write("Assets/Game/Scripts/LuaScripts/Game/Bootstrap.lua", "return true\n");
    // An empty text writes no settings file at all, which differs from "{}", a file that leaves
    // the setting out.
    if (!hostJson.empty()) game.Write("ProjectSettings/host.json", hostJson);
  }
  // Changes only the platform and the game folder and keeps the other settings. It must run before
  // LaunchLua for the launch to see them.
  void Configure(scenix::RuntimePlatform platform) {
    auto settings = scenix::Application::Settings();
    settings.platform = platform;
    settings.gameDir = game.Path();
    scenix::Application::Configure(settings);
  }
  // The name is pasted between single quotes, so it must hold no quote or backslash.
  std::string RequireError(const std::string& module) {
    return ErrorFrom([&] { Env().DoString("require '" + module + "'"); });
  }

  // Taken when the fixture is built, before a test body can change the directory.
  std::filesystem::path startDir = std::filesystem::current_path();
  gftest::ScratchDir game;
  gftest::ScratchDir workingDir;
};

TEST_F(ModuleSearch, ScriptsBytecodeAndLibrariesInTheWorkingDirectoryAreRefused) {
  Launch("library");
  workingDir.Write("Stray.lua", "return 'loaded from the working directory'\n");
  workingDir.Write("Native.so", "not really a library");
  // The bytecode is dumped by this same Lua, so it is well formed, and a refusal cannot be blamed
  // on a wrong format.
  workingDir.Write("Dumped.lua", Env().DoString("return string.dump(function() return 'bytecode' end)")
                                     .front()
                                     .As<std::string>());
  std::filesystem::current_path(workingDir.path());

  for (const char* module : {"Stray", "Native", "Dumped"}) {
    // Lua's stock search paths would show up in the message as "./" or "/usr/" entries, so their
    // absence shows that those places were not tried.
    EXPECT_THAT(RequireError(module), AllOf(HasSubstr(std::string("module '") + module + "' not found"),
                                            Not(HasSubstr("./")), Not(HasSubstr("/usr/"))))
        << module;
  }
  // With both paths empty Lua's file searchers have nowhere to look, and without loadlib a script
  // cannot open a library by its path.
  EXPECT_EQ(Eval("return package.path").As<std::string>(), "");
  EXPECT_EQ(Eval("return package.cpath").As<std::string>(), "");
  EXPECT_TRUE(Eval("return package.loadlib").IsNil());
  EXPECT_EQ(Eval("return require('cjson').encode({1})").As<std::string>(), "[1]");  // preloads stay
}

// The dot in the name becomes a folder separator, No.Such to No/Such.lua, and the roots are listed
// relative to the game folder.
TEST_F(ModuleSearch, AMissingModuleNamesTheRootsBelowTheGameFolder) {
  Launch("library");
  std::string error = RequireError("No.Such");
  EXPECT_THAT(error, HasSubstr("module 'No.Such' not found"));
  EXPECT_THAT(error, HasSubstr("no file 'No/Such.lua' in the script roots Assets/Game/Scripts/LuaScripts/Shared, "
                               "Assets/Engine/Scripts/LuaScripts/Engine, Assets/Game/Scripts/LuaScripts/Game, "
                               "Assets/Game/Scripts/LuaScripts/Local (below the game folder "));
}

// One row of the table below: the platform, whether host.json names the library, and whether
// require is expected to find it.
struct DebuggerCoreCase {
  const char* name;
  scenix::RuntimePlatform platform;
  bool configured;
  bool loads;
};

class DebuggerCore : public ModuleSearch, public ::testing::WithParamInterface<DebuggerCoreCase> {};

// Loading takes both the editor platform and the setting; the other two rows each lack one of
// them. The copy in the working directory must not help in any row.
TEST_P(DebuggerCore, LoadsOnlyInTheEditorFromTheBuildSetting) {
  const DebuggerCoreCase& c = GetParam();
  MakeGame(c.configured ? std::string("{\"debuggerCorePath\": \"") + GF_DEBUGGER_CORE_STAND_IN + "\"}" : "{}");
  // The library also lies in the working directory under the name Lua's own searchers would try.
  std::filesystem::copy_file(GF_DEBUGGER_CORE_STAND_IN, workingDir.path() / "emmy_core.so");
  std::filesystem::current_path(workingDir.path());
  Configure(c.platform);
  GlobalConfig::IsUsedBundle = c.platform != scenix::RuntimePlatform::LinuxEditor;
  // Off the editor, scripts come from bundles. This reader knows only the bootstrap, enough to
  // launch, and answers none for other paths, so emmy_core cannot come from a bundle either.
  GF::Resource::ResourceManager::BundleReads().bytes = [](const std::string& path) {
    return path == "Luac/Bootstrap" ? std::optional<std::string>("return true") : std::nullopt;
  };
  host->LaunchLua();
  // Answers the library's name on success and the error text on failure, so one string serves both
  // branches.
  auto loaded = Env().DoString("local ok, core = pcall(require, 'emmy_core') return ok and core.name or core");
  if (c.loads) {
    EXPECT_EQ(loaded.front().As<std::string>(), "debugger core stand-in");
  } else {
    EXPECT_THAT(loaded.front().As<std::string>(), HasSubstr("module 'emmy_core' not found"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Identities, DebuggerCore,
    ::testing::Values(DebuggerCoreCase{"Editor", scenix::RuntimePlatform::LinuxEditor, true, true},
                      DebuggerCoreCase{"EditorWithoutTheSetting", scenix::RuntimePlatform::LinuxEditor, false, false},
                      DebuggerCoreCase{"Player", scenix::RuntimePlatform::LinuxPlayer, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
