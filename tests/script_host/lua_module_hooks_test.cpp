/*
 * Checks how the host binds global Lua functions to its hooks, calls them from frames and engine
 * events, and runs modules by name. A launch runs the bootstrap and then reads the hook globals; a
 * missing one leaves its hook empty, and one that is no function is an error. Some fixture games
 * note each hook call in the global table "calls", which the tests read and empty between steps. A
 * maintenance tick, timed by game time, releases the references that wait in a queue.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lua_host_fixture.h"
#include "scenix/time.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Returns the entries in call order and puts an empty table in their place, so the next call sees
// only what came after. Lua tables count from 1, hence the loop bounds.
std::vector<std::string> Calls(gflua::Env& env) {
  std::vector<std::string> calls;
  auto table = env.GetGlobal<gflua::Ref>("calls");
  for (std::size_t i = 1; i <= table.Length(); ++i)
    calls.push_back(table.Get<std::string>(static_cast<lua_Integer>(i)));
  env.DoString("calls = {}");
  return calls;
}

using LuaModuleHooks = LuaHostTest;

TEST_F(LuaModuleHooks, ABootstrapWithOnlyGlobalUpdateGetsOnlyThatHookCalled) {
  Launch("update_only");
  EXPECT_TRUE(host->OnGameUpdateAction);
  // Globals the bootstrap does not define must give empty hooks, which the calls below pass over
  // without an error.
  EXPECT_FALSE(host->OnGameFixedUpdateAction || host->OnGameLateUpdateAction || host->OnGameDebugAction ||
               host->OnFinishHotUpdate || host->OnSetLoadingPercent || host->OnApplicationFocusAction ||
               host->OnApplicationPauseAction);

  Frames(3, 0.05);  // several physics steps too
  scenix::Engine::Get().SendApplicationFocus(false);
  scenix::Engine::Get().SendApplicationPause(true);
  host->GameDebug();
  host->FinishHotUpdate();
  host->SetLoadingPercent(0.5f, 1, 2);
  EXPECT_EQ(Env().GetGlobal<int>("updates"), 3);
}

// The hook that empties the hooks is the one running: what it holds stays alive until it returns.
TEST_F(LuaModuleHooks, AHookThatEmptiesTheHooksWhileRunningFinishesSafely) {
  Launch("update_only");
  auto after = std::make_shared<std::string>();
  // The text is captured in the function object itself. If emptying the hooks destroyed the
  // running function, the copy made after DisableLua would read freed memory; 64 characters are
  // too long for the usual in-place string storage.
  host->OnGameUpdateAction = [this, after, text = std::string(64, 'x')] {
    host->DisableLua();
    *after = text;
  };
  Frames(2);
  EXPECT_EQ(*after, std::string(64, 'x'));
  EXPECT_FALSE(host->OnGameUpdateAction);
}

TEST_F(LuaModuleHooks, EachHookRunsItsGlobalWithTheEnginesArguments) {
  Launch("all_hooks");
  Frames(1, 0.01);  // the start step comes after the physics steps of the first frame
  // Throws away the entries of the first frame, so that the next list holds exactly one frame.
  Calls(Env());
  Frames(1, 0.02);  // game time 0.03: one physics step
  // With physics steps of 0.02 s, a game time of 0.03 has passed one step and not yet the second
  // at 0.04.
  EXPECT_THAT(Calls(Env()), ElementsAre("fixed", "update", "late"));

  scenix::Engine::Get().SendApplicationFocus(false);
  scenix::Engine::Get().SendApplicationPause(true);
  host->GameDebug();
  host->FinishHotUpdate();
  host->SetLoadingPercent(0.25f, 1024, 4096);
  EXPECT_THAT(Calls(Env()), ElementsAre("focus:false", "pause:true", "debug", "finish", "percent:0.25:1024:4096"));
}

TEST_F(LuaModuleHooks, ALuaErrorInAHookReachesTheHostCallerWithItsPlace) {
  Launch("failing");
  Env().DoString("fail = true");
  // Calls the host directly, because the engine would catch the error and log it.
  std::string error = ErrorFrom([&] { host->Update(); });
  EXPECT_THAT(error, HasSubstr("Bootstrap.lua:7: update failed on purpose"));
  EXPECT_THAT(error, HasSubstr("stack traceback"));

  // Through the engine the error is logged and the frames go on; the environment stays usable.
  scenix::LogCapture log;
  Frames(2);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "update failed on purpose"));
  Env().DoString("fail = false");
  Frames(1);
  // The direct call counts once, the two failing frames twice and the good one once more, so the
  // script counts before it fails.
  EXPECT_EQ(Env().GetGlobal<int>("frames"), 4);
  EXPECT_EQ(lua_gettop(Env().State()), gflua::Env::kBaseStackHeight);
}

TEST_F(LuaModuleHooks, AFailingBootstrapIsRaisedAndLeavesEveryHookEmpty) {
  UseGame("broken_bootstrap");
  EXPECT_THAT(ErrorFrom([&] { host->LaunchLua(); }), HasSubstr("Bootstrap.lua:2: bootstrap cannot start"));
  EXPECT_FALSE(host->OnGameUpdateAction);
  // A failed bootstrap leaves the environment in place, only without hooks.
  EXPECT_NE(host->LuaEnv(), nullptr);
}

TEST_F(LuaModuleHooks, ANonFunctionGlobalIsRefusedByName) {
  Launch("update_only");
  Env().DoString("GlobalLateUpdate = 5");
  EXPECT_THAT(ErrorFrom([&] { host->InitLuaFunction(); }), HasSubstr("GlobalLateUpdate"));
}

TEST_F(LuaModuleHooks, AGlobalThatFailsToConvertLeavesEveryHookFromTheEnvironmentBefore) {
  Launch("all_hooks");
  auto old = Env().GetGlobal<gflua::Ref>("_G");
  // The next launch's globals: an update of its own, then a late update that is no function.
  Env().DoString("calls = {}");
  // Makes the new environment without running a bootstrap, so the host's hooks still belong to the
  // old one.
  host->CreateLua();
  // The first global converts and the second does not. If hooks were assigned one by one, the
  // update would already be the new, empty function and "update" would be missing below.
  Env().DoString("function GlobalUpdate() end  GlobalLateUpdate = 5");
  EXPECT_THAT(ErrorFrom([&] { host->InitLuaFunction(); }), HasSubstr("GlobalLateUpdate"));
  host->OnGameUpdateAction();
  host->OnGameLateUpdateAction();
  auto calls = old.Get<gflua::Ref>("calls");
  ASSERT_EQ(calls.Length(), 2u);
  EXPECT_EQ(calls.Get<std::string>(1), "update");
  EXPECT_EQ(calls.Get<std::string>(2), "late");
}

TEST_F(LuaModuleHooks, ALaunchOverALiveEnvironmentForgetsItsImports) {
  Launch("library");
  host->Import("Sample.Silent");
  host->LaunchLua();
  EXPECT_TRUE(host->importCache.empty());
  host->Import("Sample.Silent");
  // The count starts again with the new environment. A kept import cache would have skipped the
  // module and left the global unset.
  EXPECT_EQ(Env().GetGlobal<int>("silentRuns"), 1);  // run again, in the new environment
}

TEST_F(LuaModuleHooks, AMisspeltHookIsWarnedOfInDevelopmentMode) {
  scenix::LogCapture log;
  // The capture is opened first, since the warning is given during the launch.
  Launch("reentry");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "the global function GlobalUpdata is not a hook"));
  EXPECT_FALSE(log.Contains(scenix::LogLevel::Warning, "GlobalUpdate is not"));
}

TEST_F(LuaModuleHooks, HooksAreReadFromTheGlobalsTableWhateverTheScriptsDidToTheName_G) {
  scenix::LogCapture log;
  Launch("no_globals_name");
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "the global function GlobalUpdata is not a hook"));
  Frames(2);
  EXPECT_EQ(Env().GetGlobal<int>("updates"), 2);
}

// Queues one registry slot for the maintenance tick to release.
void DropAReference(gflua::Env& env) { env.DoString("return {}"); }

TEST_F(LuaModuleHooks, TheFirstTickComesOnTheFirstFrameAfterSixtySecondsOfGameTime) {
  Launch("update_only");
  // The table returned to the host is dropped unread, and its registry slot waits in the queue
  // until a tick.
  DropAReference(Env());
  ASSERT_GT(Env().PendingReleaseCount(), 0u);
  while (true) {
    Frames(1, 0.25);
    // The limit is strict: 240 frames of 0.25 s reach exactly 60 and do not tick, and the frame at
    // 60.25 does.
    if (scenix::Time::time() > 60.0f) break;
    ASSERT_GT(Env().PendingReleaseCount(), 0u) << "ticked at " << scenix::Time::time();
  }
  EXPECT_EQ(Env().PendingReleaseCount(), 0u);
  EXPECT_FLOAT_EQ(host->lastGCTime, scenix::Time::time());

  // The next one waits for another 60 seconds.
  DropAReference(Env());
  // 200 frames are 50 s, too early for another tick; 50 more make 62.5 s.
  Frames(200, 0.25);
  EXPECT_GT(Env().PendingReleaseCount(), 0u);
  Frames(50, 0.25);
  EXPECT_EQ(Env().PendingReleaseCount(), 0u);
}

TEST_F(LuaModuleHooks, APausedGameClockDelaysTheTick) {
  Launch("update_only");
  scenix::Time::set_timeScale(0.0f);
  DropAReference(Env());
  Frames(400, 0.25);  // 100 real seconds, no game time
  EXPECT_GT(Env().PendingReleaseCount(), 0u);
  // Updates go on with the game clock stopped; only the tick waits for it.
  EXPECT_EQ(Env().GetGlobal<int>("updates"), 400);

  scenix::Time::set_timeScale(1.0f);
  // Again exactly 60 s of game time, which is not enough; the two frames after it pass the limit.
  Frames(240, 0.25);
  EXPECT_GT(Env().PendingReleaseCount(), 0u);
  Frames(2, 0.25);
  EXPECT_EQ(Env().PendingReleaseCount(), 0u);
}

TEST_F(LuaModuleHooks, TotalMemoryIsTheHeapWhileAnEnvironmentExists) {
  EXPECT_EQ(host->TotalMemory(), 0.0);
  Launch("update_only");
  EXPECT_GT(host->TotalMemory(), 0.0);
  // No Lua code runs between the two reads, so they can be compared exactly.
  EXPECT_EQ(host->TotalMemory(), Env().HeapSizeKb());
}

TEST_F(LuaModuleHooks, TheCollectorHeldWhileBindingsRegisterRunsOnceScriptsDo) {
  Launch("update_only");
  EXPECT_TRUE(Eval("return collectgarbage('isrunning')").As<bool>());
  // It collects: a dropped table is gone after enough steps of the incremental collector.
  EXPECT_TRUE(Eval("local weak = setmetatable({}, {__mode = 'v'}) weak[1] = {} "
                   "for _ = 1, 100 do collectgarbage('step') end return weak[1] == nil")
                  .As<bool>());
}

TEST_F(LuaModuleHooks, ExecutionAndCallScriptOfAModuleReturningNothingYieldTrue) {
  Launch("library");
  // In Lua, require answers true for a module that returns nothing, and the host passes this on. A
  // module with a result gives that result, as "Which" does below.
  gflua::Value executed = host->Execution("Sample.Silent");
  EXPECT_EQ(executed.Type(), LUA_TBOOLEAN);
  EXPECT_TRUE(executed.As<bool>());
  gflua::Value called = host->CallScript("Sample/Silent");
  EXPECT_TRUE(called.As<bool>());
  EXPECT_EQ(host->Execution("Which").As<std::string>(), "local");
}

TEST_F(LuaModuleHooks, AModuleNameCannotBreakOutOfTheRequireText) {
  Launch("library");
  // Pasted in unescaped, the quote and the bracket would end the require call and turn the rest
  // into an assignment. It has to stay one odd module name, which then is not found.
  EXPECT_THROW(host->Execution("x') injected = ('"), gflua::LuaError);
  EXPECT_TRUE(Env().GetGlobal<gflua::Value>("injected").IsNil());
}

TEST_F(LuaModuleHooks, ImportRunsAModuleOncePerName) {
  Launch("library");
  host->Import("Sample.Silent");
  host->Import("Sample.Silent");
  EXPECT_EQ(Env().GetGlobal<int>("silentRuns"), 1);
  EXPECT_EQ(host->importCache.size(), 1u);

  // Another spelling of the same module is another entry (and another require).
  host->Import("Sample/Silent");
  // The cache goes by the exact spelling, as does require, so the same file runs a second time
  // under the other name.
  EXPECT_EQ(host->importCache.size(), 2u);
  EXPECT_EQ(Env().GetGlobal<int>("silentRuns"), 2);
}

TEST_F(LuaModuleHooks, WithoutAnEnvironmentRunningAModuleIsAClearError) {
  // Running a module needs an environment and raises an error without one, while Update has
  // nothing to call and returns quietly.
  EXPECT_THROW(host->Execution("Which"), gflua::Error);
  host->Update();  // no hook, no tick: nothing to do
}

}  // namespace
