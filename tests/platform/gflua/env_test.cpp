/*
 * Drives a Lua environment from the host side: loaders and require, running chunks, globals and
 * collector settings. Each test builds its own Env, so loaded modules, globals and settings don't
 * carry over between tests. Scripts answer through Eval or DoString, and failures are mostly
 * matched by substring because the full message can also hold a traceback. A loader receives the
 * module name by reference and may rewrite it into a path, which then appears in error messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "lua_test_util.h"

namespace {

using gflua_test::Eval;
using gflua_test::LuaErrorOf;
using ::testing::HasSubstr;

// A loader over an in-memory script folder that turns module names into paths as the host does.
class ScriptFolder {
 public:
  void Add(std::string path, std::string code) { files_[std::move(path)] = std::move(code); }
  // Rewrites the name in place before the lookup, 'Game.Util' becoming 'Game/Util.lua', so a miss
  // leaves the tried path behind for the error text. An empty optional means not found. The lambda
  // captures this, so the folder must stay alive and unmoved while scripts may still call require.
  gflua::Env::Loader Loader() {
    return [this](std::string& path) -> std::optional<std::string> {
      for (char& c : path) {
        if (c == '.') c = '/';
      }
      path += ".lua";
      requested.push_back(path);
      auto it = files_.find(path);
      if (it == files_.end()) return std::nullopt;
      return it->second;
    };
  }
  std::vector<std::string> requested;

 private:
  std::map<std::string, std::string> files_;
};

TEST(EnvLoaders, RequireFindsModulesThroughTheLoaderAndNamesChunksAfterThePath) {
  gflua::Env env;
  ScriptFolder folder;
  folder.Add("Game/Util.lua", "local M = {}\nfunction M.Twice(x) return x * 2 end\nreturn M\n");
  folder.Add("Game/Broken.lua", "local M = {}\n\nerror('broken at load')\nreturn M\n");
  env.AddLoader(folder.Loader());

  EXPECT_EQ(Eval(env, "return require('Game.Util').Twice(21)").As<int>(), 42);
  EXPECT_THAT(LuaErrorOf(env, "require 'Game.Broken'"), HasSubstr("Game/Broken.lua:3: broken at load"));
  EXPECT_THAT(folder.requested, ::testing::Contains("Game/Util.lua"));
}

TEST(EnvLoaders, SyntaxErrorsAndMissingModulesNameTheFile) {
  gflua::Env env;
  ScriptFolder folder;
  folder.Add("Bad.lua", "local x = 1\nlocal y = = 2\n");
  env.AddLoader(folder.Loader());

  std::string syntax = LuaErrorOf(env, "require 'Bad'");
  EXPECT_THAT(syntax, HasSubstr("error loading module 'Bad' from file 'Bad.lua'"));
  EXPECT_THAT(syntax, HasSubstr("Bad.lua:2:"));
  EXPECT_THAT(LuaErrorOf(env, "require 'Missing.Mod'"), HasSubstr("no file 'Missing/Mod.lua' from the host loader"));
}

TEST(EnvLoaders, LoadersRunInOrderAfterPreloadAndAThrowingLoaderFailsOnlyThatRequire) {
  gflua::Env env;
  std::vector<std::string> calls;
  env.AddLoader([&](std::string& path) -> std::optional<std::string> {
    calls.push_back("first:" + path);
    // The exception has to surface as a Lua error from require, which is why the test can read its
    // text through LuaErrorOf.
    if (path == "explode") throw std::runtime_error("loader exploded");
    return std::nullopt;
  });
  env.AddLoader([&](std::string& path) -> std::optional<std::string> {
    calls.push_back("second:" + path);
    if (path == "shared") return "return 'from second'";
    return std::nullopt;
  });

  EXPECT_EQ(Eval(env, "return require 'shared'").As<std::string>(), "from second");
  EXPECT_EQ(calls, (std::vector<std::string>{"first:shared", "second:shared"}));
  EXPECT_THAT(LuaErrorOf(env, "require 'explode'"), HasSubstr("loader exploded"));
  // Emptied so that the check below sees only what requiring cjson adds.
  calls.clear();
  EXPECT_EQ(Eval(env, "return type(require 'cjson')").As<std::string>(), "table");
  EXPECT_TRUE(calls.empty()) << "cjson comes from package.preload";
}

TEST(EnvModules, CjsonIsPreloaded) {
  gflua::Env env;
  EXPECT_EQ(Eval(env, "return require('cjson').encode({ 1, 2, 'x' })").As<std::string>(), "[1,2,\"x\"]");
  EXPECT_EQ(Eval(env, "return require('cjson').decode('{\"a\":{\"b\":7}}').a.b").As<int>(), 7);
}

TEST(EnvChunks, DoStringReturnsEveryResultAndNamesTheChunk) {
  gflua::Env env;
  // The nil in fifth place must still count, giving six results, and 1 must arrive as an integer,
  // not a float.
  auto results = env.DoString("return 1, 2.5, 'three', true, nil, {}", "setup");
  ASSERT_EQ(results.size(), 6u);
  EXPECT_TRUE(results[0].IsInteger());
  EXPECT_EQ(results[0].As<int>(), 1);
  EXPECT_DOUBLE_EQ(results[1].As<double>(), 2.5);
  EXPECT_EQ(results[2].As<std::string>(), "three");
  EXPECT_TRUE(results[3].As<bool>());
  EXPECT_TRUE(results[4].IsNil());
  EXPECT_EQ(results[5].Type(), LUA_TTABLE);

  // Without a name argument the chunk is called "chunk" and Lua shows it in the [string "..."]
  // form. The leading @ in the next case marks a file name, which Lua prints bare.
  EXPECT_THAT(LuaErrorOf(env, "local a = nil\nreturn a.b"), HasSubstr("[string \"chunk\"]:2:"));
  try {
    env.DoString("\n\nerror('boom')", "@Bootstrap.lua");
    FAIL();
  } catch (const gflua::LuaError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Bootstrap.lua:3: boom"));
    EXPECT_THAT(e.what(), HasSubstr("stack traceback"));
  }
  EXPECT_THAT(LuaErrorOf(env, "return 1 +"), HasSubstr("unexpected symbol"));
}

TEST(EnvChunks, RequireFromTheHostGivesTheModuleValue) {
  gflua::Env env;
  env.AddLoader([](std::string& path) -> std::optional<std::string> {
    if (path == "Quiet") return "x = 1";
    if (path == "Loud") return "return { name = 'loud' }";
    return std::nullopt;
  });
  EXPECT_TRUE(env.Require("Quiet").As<bool>()) << "a module that returns nothing yields true";
  EXPECT_EQ(env.Require("Loud").As<gflua::Ref>().Get<std::string>("name"), "loud");
  EXPECT_THROW(env.Require("Nowhere"), gflua::LuaError);
}

TEST(EnvChunks, PrecompiledChunksAreRefusedUnlessAllowed) {
  gflua::Env env;
  // string.dump returns a binary chunk, which the same bytes then feed to both DoString and a
  // loader.
  std::string bytecode = Eval(env, "return string.dump(function() return 99 end)").As<std::string>();
  EXPECT_THROW(env.DoString(bytecode), gflua::LuaError);
  env.AddLoader([&](std::string&) -> std::optional<std::string> { return bytecode; });
  EXPECT_THAT(LuaErrorOf(env, "require 'compiled'"), HasSubstr("binary chunk"));

  env.SetBinaryChunksAllowed(true);
  // The refused require stored nothing in package.loaded, so the same module name reaches the
  // loader again and now loads.
  EXPECT_EQ(Eval(env, "return require 'compiled'").As<int>(), 99);
  EXPECT_EQ(env.DoString(bytecode).at(0).As<int>(), 99);
}

TEST(EnvGlobals, GetAndSetByName) {
  gflua::Env env;
  env.SetGlobal("answer", 42);
  env.SetGlobal("title", std::string("gf"));
  env.DoString("function Greet(name) return 'hi ' .. name end");

  EXPECT_EQ(env.GetGlobal<int>("answer"), 42);
  EXPECT_EQ(Eval(env, "return title").As<std::string>(), "gf");
  EXPECT_TRUE(env.GetGlobal("missing").IsNil());
  // Asking for an optional turns an absent global into an empty one, while a present value of the
  // wrong type throws, as the next case shows.
  EXPECT_EQ(env.GetGlobal<std::optional<int>>("missing"), std::nullopt);
  try {
    env.GetGlobal<int>("title");
    FAIL();
  } catch (const gflua::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "global 'title': number expected, got string");
  }

  gflua::Ref greet = env.GetGlobalFunction("Greet");
  ASSERT_TRUE(greet);
  EXPECT_EQ(greet.Call<std::string>("bob"), "hi bob");
  // A global that is not a function gives the same empty reference as a missing one, without
  // throwing.
  EXPECT_FALSE(env.GetGlobalFunction("answer"));
  EXPECT_FALSE(env.GetGlobalFunction("missing"));
}

TEST(EnvCollector, SettingsReachLuaAndLargeValuesSaturate) {
  gflua::Env env;
  lua_State* L = env.State();
  // Lua 5.4 keeps these parameters in a byte, divided by 4, so the largest that fits is 255 * 4 =
  // 1020. Unclamped, 10000 / 4 = 2500 would wrap to 196 and read back as 784. The pause of 100 is
  // stored as 25 and survives exactly.
  env.SetCollector({.pause = 100, .stepMultiplier = 10000});
  env.GcStop();
  env.GcRestart();
  // The deprecated setters answer the value held before; switching modes answers the mode left.
  EXPECT_EQ(lua_gc(L, LUA_GCSETSTEPMUL, 100), 1020);
  EXPECT_EQ(lua_gc(L, LUA_GCSETPAUSE, 200), 100);
  // Shows that the restart undid the stop above.
  EXPECT_EQ(lua_gc(L, LUA_GCISRUNNING), 1);
  EXPECT_EQ(lua_gc(L, LUA_GCGEN, 0, 0), LUA_GCINC);

  // The raw call above left the state generational already, so the final check shows that this
  // call kept that mode. The pause is stored in this mode too and reads back as 120.
  env.SetCollector({.mode = gflua::CollectorSettings::Mode::Generational, .pause = 120, .majorMultiplier = 5000});
  EXPECT_EQ(lua_gc(L, LUA_GCSETPAUSE, 200), 120);
  EXPECT_EQ(lua_gc(L, LUA_GCINC, 0, 0, 0), LUA_GCGEN);
}

TEST(EnvCollector, HeapSizeFollowsAllocations) {
  gflua::Env env;
  // Collects leftovers from setup first, so the baseline holds live data only.
  env.FullGc();
  int before = env.HeapSizeKb();
  EXPECT_GT(before, 0);
  env.DoString("keep = {} for i = 1, 20000 do keep[i] = { i } end");
  // The bound is loose: 500 KB over 20000 tables is about 26 bytes each, less than a Lua table
  // takes.
  EXPECT_GT(env.HeapSizeKb(), before + 500);
  // The kilobyte figure is rounded down: 2500 bytes would read as 2, and 2048 <= 2500 < 3072.
  // Nothing may allocate in Lua between these calls, or the two figures could drift apart.
  EXPECT_GE(env.HeapSizeBytes(), static_cast<std::size_t>(env.HeapSizeKb()) * 1024);
  EXPECT_LT(env.HeapSizeBytes(), static_cast<std::size_t>(env.HeapSizeKb() + 1) * 1024);
  env.DoString("keep = nil");
  // Clearing the global only makes the tables unreachable; the size drops once a full collection
  // has run.
  env.FullGc();
  EXPECT_LT(env.HeapSizeKb(), before + 100);
  // Comes last because the environment is unusable afterwards: the size query answers 0, while
  // running code throws.
  ASSERT_TRUE(env.Dispose());
  EXPECT_EQ(env.HeapSizeKb(), 0);
  EXPECT_THROW(env.DoString("return 1"), gflua::DisposedError);
}

}  // namespace
