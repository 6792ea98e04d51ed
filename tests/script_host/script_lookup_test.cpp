/*
 * Checks how a module name given to require becomes script text, first from script folders and
 * then from bundle assets. CustomLoader turns the name into a file path, tries the plain file and
 * then the folder's init, and writes the path it settled on back into its argument; GetData
 * fetches one path. The bundle tests replace the global BundleReads hook with a lambda, so they
 * can both choose the answers and see which assets were asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lua_host_fixture.h"

namespace {

using ::testing::HasSubstr;

// Pairs a module name with the string that the module found for it must return, which shows which
// file was loaded.
struct RootCase {
  const char* module;
  const char* from;
};

class ScriptRoots : public LuaHostTest, public ::testing::WithParamInterface<RootCase> {};

TEST_P(ScriptRoots, TheLaterRootWins) {
  Launch("library");
  EXPECT_EQ(host->Execution(GetParam().module).As<std::string>(), GetParam().from);
}

// Dots become slashes throughout, so "x.lua" means the file x/lua.lua, not a file x.lua. Names
// already written with slashes work as well.
INSTANTIATE_TEST_SUITE_P(Precedence, ScriptRoots,
                         ::testing::Values(RootCase{"Which", "local"}, RootCase{"SharedOnly", "shared"},
                                           RootCase{"SharedAndEngine", "engine"}, RootCase{"SharedAndGame", "game"},
                                           RootCase{"SharedAndLocal", "local"}, RootCase{"Deep.Er.Module", "deep"},
                                           RootCase{"Deep/Er/Module", "deep"}, RootCase{"x.lua", "x/lua.lua"},
                                           RootCase{"Folder", "folder init"}, RootCase{"Nested.Lib", "nested init"},
                                           RootCase{"FileFirst", "file"}));

using ScriptLookup = LuaHostTest;

TEST_F(ScriptLookup, TheLoaderRewritesTheModuleNameIntoAFilePath) {
  std::string path = "a.b.c";
  // The argument is rewritten even on a miss, and then names the plain file rather than the init
  // file tried after it.
  EXPECT_FALSE(GF::LuaModule::CustomLoader(path));
  EXPECT_EQ(path, "a/b/c.lua");
  path = "Which";
  EXPECT_EQ(GF::LuaModule::CustomLoader(path), "return \"local\"\n");
  EXPECT_EQ(path, "Which.lua");
  path = "Nested.Lib";
  EXPECT_EQ(GF::LuaModule::CustomLoader(path), "return \"nested init\"\n");
  EXPECT_EQ(path, "Nested/Lib/init.lua");
}

TEST_F(ScriptLookup, AMissingScriptIsLoggedAndRequireReportsItNotFound) {
  Launch("library");
  scenix::LogCapture log;
  // One miss is reported twice: require's error keeps the dotted name, while the host's log line,
  // Chinese for "Lua file not found", gives the slashed path.
  EXPECT_THAT(ErrorFrom([&] { host->Execution("No.Such"); }), HasSubstr("module 'No.Such' not found"));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "未找到Lua文件：No/Such.lua"));
}

TEST_F(ScriptLookup, TheDebuggerCoreIsMissedSilently) {
  Launch("library");
  scenix::LogCapture log;
  EXPECT_FALSE(GF::LuaModule::GetData("emmy_core.lua"));
  // pcall swallows the failure of require, so the log is the only place where a miss could show.
  Env().DoString("pcall(require, 'emmy_core')");
  EXPECT_FALSE(log.Contains("未找到"));
}

TEST_F(ScriptLookup, ErrorsInAModuleNameItsFileAndLine) {
  Launch("library");
  std::string error = ErrorFrom([&] { host->Execution("Sample.Broken"); });
  EXPECT_THAT(error, HasSubstr("Sample/Broken.lua:3: this module is broken"));
  EXPECT_THAT(error, HasSubstr("stack traceback"));
}

// Bundle mode reads compiled-script assets through the seam the asset layer connects.
class BundleScriptLookup : public LuaHostTest {
 protected:
  // Only the asset Luac/a/b/c exists by default; any other request is a miss. Each request is
  // recorded before it is answered, so misses show in requested too.
  void SetUp() override {
    LuaHostTest::SetUp();
    GlobalConfig::IsUsedBundle = true;
    GF::Resource::ResourceManager::BundleReads().bytes = [this](const std::string& assetPath) {
      requested.push_back(assetPath);
      return assetPath == "Luac/a/b/c" ? std::optional<std::string>("return 'c'") : std::nullopt;
    };
  }
  std::vector<std::string> requested;
};

TEST_F(BundleScriptLookup, BothSeparatorsNameTheSameAsset) {
  EXPECT_EQ(GF::LuaModule::GetData("a\\b\\c.lua"), "return 'c'");
  EXPECT_EQ(GF::LuaModule::GetData("a/b/c.lua"), "return 'c'");
  // The exact list shows that the prefix is added and ".lua" dropped, that a hit doesn't go on to
  // init, and that a second lookup asks again.
  EXPECT_EQ(requested, (std::vector<std::string>{"Luac/a/b/c", "Luac/a/b/c"}));
}

TEST_F(BundleScriptLookup, AFolderModuleIsTheInitAssetOfItsFolder) {
  std::string path = "a.b";
  requested.clear();
  GF::Resource::ResourceManager::BundleReads().bytes = [this](const std::string& assetPath) {
    requested.push_back(assetPath);
    return assetPath == "Luac/a/b/init" ? std::optional<std::string>("return 'b'") : std::nullopt;
  };
  scenix::LogCapture log;
  EXPECT_EQ(GF::LuaModule::CustomLoader(path), "return 'b'");
  EXPECT_EQ(path, "a/b/init.lua");
  // The plain asset is asked for before init. Its miss must stay out of the log, because the
  // module was found in the end.
  EXPECT_EQ(requested, (std::vector<std::string>{"Luac/a/b", "Luac/a/b/init"}));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(BundleScriptLookup, AMissingAssetIsLoggedWithItsPath) {
  scenix::LogCapture log;
  EXPECT_FALSE(GF::LuaModule::GetData("a/b/missing.lua"));
  // In bundle mode the logged path has no ".lua", unlike the one logged for script folders.
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "未找到Lua文件：a/b/missing"));
}

TEST_F(BundleScriptLookup, TheUtilityScriptIsNeverAskedFor) {
  scenix::LogCapture log;
  EXPECT_FALSE(GF::LuaModule::GetData(std::string(gflua::kUtilityScriptPath)));
  // The path is turned away before the hook is reached, and without a log line, although requiring
  // gflua.util still works in bundle mode.
  EXPECT_TRUE(requested.empty());
  EXPECT_TRUE(log.Entries().empty());
}

// Lua 5.4 bytecode of a chunk, as the packer writes compiled scripts.
std::string Compiled(const char* source) {
  gflua::Env compiler;
  lua_State* L = compiler.State();
  EXPECT_EQ(luaL_loadstring(L, source), LUA_OK);
  std::string bytecode;
  // lua_dump hands over the bytecode in pieces, so each is appended; returning 0 tells it to go
  // on.
  auto append = [](lua_State*, const void* data, size_t size, void* out) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    return 0;
  };
  // The last 0 keeps the debug information. The dump leaves the function on the stack, hence the
  // pop.
  lua_dump(L, append, &bytecode, 0);
  lua_pop(L, 1);
  return bytecode;
}

TEST_F(BundleScriptLookup, CompiledScriptsLoadInBundleModeOnly) {
  std::string bytecode = Compiled("return 'compiled'");
  // Every path gets the same bytecode, so LaunchLua finds a Bootstrap too and doesn't throw.
  GF::Resource::ResourceManager::BundleReads().bytes = [&](const std::string&) {
    return std::optional<std::string>(bytecode);
  };
  host->LaunchLua();
  EXPECT_EQ(host->Execution("Any.Module").As<std::string>(), "compiled");

  // The flag is cleared before CreateLua, and the bytes that loaded a moment ago are then refused.
  GlobalConfig::IsUsedBundle = false;
  host->CreateLua();
  EXPECT_THROW(Env().DoString(bytecode), gflua::LuaError);
}

TEST_F(BundleScriptLookup, RequireLoadsFromTheAssets) {
  // The failed launch leaves an environment that can still load modules, which the next lines rely
  // on.
  EXPECT_THROW(host->LaunchLua(), gflua::LuaError);  // no Bootstrap asset
  EXPECT_EQ(host->Execution("a.b.c").As<std::string>(), "c");
  // Only the last request is compared, since the launch above has already recorded its own.
  EXPECT_EQ(requested.back(), "Luac/a/b/c");
  EXPECT_TRUE(Env().DoString("return require('gflua.util').StepSequence ~= nil").front().As<bool>());
}

}  // namespace
