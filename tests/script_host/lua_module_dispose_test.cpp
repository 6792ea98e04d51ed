/*
 * Follows a Lua environment through teardown, on the host alone and through the main object's
 * re-entry. The disposal routine detaches the environment in its first step, closes it at the end
 * of the frame and ends after a wait of 0.2 s of game time. The host has no environment after the
 * first step, so the tests take a Ref to the old globals beforehand and ask it whether the
 * environment has closed. Callbacks still held by the host put the closing off until a later
 * maintenance tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "lua_host_fixture.h"
#include "scenix/player_prefs.h"
#include "scenix/time.h"
#include "script_host/lua_startup.h"
#include "shell/main.h"

namespace {

using ::testing::HasSubstr;

class LuaModuleDisposal : public LuaHostTest {
 protected:
  // Starts the teardown routine on the host itself; its first step runs inside this call.
  std::shared_ptr<scenix::Coroutine> StartDisposal() {
    return host->StartCoroutine(std::make_shared<scenix::Routine>(host->DisposeLua()));
  }
};

TEST_F(LuaModuleDisposal, NothingHappensUntilTheRoutineRuns) {
  Launch("update_only");
  { auto unstarted = host->DisposeLua(); }
  // The routine is lazy: making it and dropping it unrun leaves the environment and its hooks in
  // place.
  EXPECT_NE(host->LuaEnv(), nullptr);
  EXPECT_TRUE(host->OnGameUpdateAction);
}

TEST_F(LuaModuleDisposal, DetachesAtOnceDisposesAtTheEndOfTheFrameAndEndsAfterTheWait) {
  Launch("update_only");
  Frames(1);
  auto globals = Env().GetGlobal<gflua::Ref>("_G");
  host->Import("Bootstrap");

  auto routine = StartDisposal();
  // No frame has run yet, so this is the work of the first step alone: the host has let go, but
  // the environment is still open.
  EXPECT_EQ(host->LuaEnv(), nullptr);
  EXPECT_FALSE(host->OnGameUpdateAction);
  EXPECT_TRUE(host->importCache.empty());
  EXPECT_FALSE(globals.IsDisposed());
  EXPECT_EQ(host->TotalMemory(), 0.0);

  Frames(1);
  EXPECT_TRUE(globals.IsDisposed());
  EXPECT_THROW(globals.Get<int>("updates"), gflua::DisposedError);
  EXPECT_FALSE(routine->IsDone());
  // The wait begins at the end of the frame that closed the environment. At 1/60 s a frame, 11
  // frames are about 0.183 s, and two more make 0.217 s.
  Frames(11);  // not yet 0.2 s of game time
  EXPECT_FALSE(routine->IsDone());
  Frames(2);
  EXPECT_TRUE(routine->IsDone());
}

TEST_F(LuaModuleDisposal, NoHookRunsWhileTheRoutineRuns) {
  Launch("all_hooks");
  auto calls = Env().GetGlobal<gflua::Ref>("_G");
  StartDisposal();
  // Goes through the Ref, because Env() dereferences the host's environment, which is already null
  // here.
  calls.Set("calls", gflua::Value());
  scenix::Engine::Get().SendApplicationFocus(true);
  scenix::Engine::Get().SendApplicationPause(false);
  host->GameDebug();
  EXPECT_TRUE(calls.Get<gflua::Value>("calls").IsNil());
  Frames(3, 0.05);
  EXPECT_TRUE(calls.IsDisposed());
}

TEST_F(LuaModuleDisposal, TheHotUpdateHooksReachTheScriptsUntilTheDisposalReleasesThem) {
  Launch("all_hooks");  // defines GlobalFinishHotUpdate and GlobalLoadingPercent
  auto old = Env().GetGlobal<gflua::Ref>("_G");
  scenix::LogCapture log;
  StartDisposal();
  // Within the frame a report of the update flow still reaches the scripts...
  host->FinishHotUpdate();
  // The hot update hooks outlast the detachment, unlike the update hook, so this entry lands in
  // the old environment's table.
  EXPECT_EQ(old.Get<gflua::Ref>("calls").Get<std::string>(1), "finish");
  Frames(1);
  // ...then the hooks go with the environment that installed them, which closes without a refusal.
  EXPECT_TRUE(old.IsDisposed());
  EXPECT_FALSE(host->OnFinishHotUpdate);
  EXPECT_FALSE(host->OnSetLoadingPercent);
  // A refused closing is logged as an error, so none may appear here.
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 0);
}

TEST_F(LuaModuleDisposal, AScriptCallbackHeldElsewhereKeepsTheEnvironmentUntilItIsReleased) {
  Launch("update_only");
  auto old = Env().GetGlobal<gflua::Ref>("_G");
  // The pending call holds a Lua function for 5 s of game time, far longer than the teardown
  // takes.
  Env().DoString("GF.CoUtil.DelayCall(5, function() delayed = true end)");
  scenix::LogCapture log;
  StartDisposal();
  Frames(13);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "cannot dispose the Lua environment while 1 host callback(s)"));
  EXPECT_FALSE(old.IsDisposed());

  // The delayed call runs in the old environment, releases its callback, and the next maintenance
  // tick of the new environment closes the old one.
  host->LaunchLua();
  // 25 steps of 0.25 s are 6.25 s, enough for the 5 s delay. Releasing the callback does not close
  // the environment by itself.
  Frames(25, 0.25);
  EXPECT_TRUE(old.Get<bool>("delayed"));
  EXPECT_FALSE(old.IsDisposed());
  // Another 60 s of game time brings the maintenance tick that closes it.
  Frames(240, 0.25);
  EXPECT_TRUE(old.IsDisposed());
}

TEST_F(LuaModuleDisposal, LaunchingOverAnEnvironmentClosesItOnceTheNewHooksAreIn) {
  Launch("all_hooks");
  auto old = Env().GetGlobal<gflua::Ref>("_G");
  scenix::LogCapture log;
  host->LaunchLua();
  // No frame has run since the launch: replacing the hooks drops the last callbacks into the old
  // environment, which can then close at once.
  EXPECT_TRUE(old.IsDisposed());
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 0);
  host->FinishHotUpdate();
  EXPECT_EQ(Env().GetGlobal<gflua::Ref>("calls").Get<std::string>(1), "finish");
}

// Replaces the base fixture's host with one that comes with GF::Main, so the tests drive launch
// and re-entry through the main object. Lua is not launched by SetUp but by the first frame, which
// lets a test choose another game before it.
class LuaReEntry : public LuaModuleDisposal {
 protected:
  void SetUp() override {
    LuaModuleDisposal::SetUp();
    // Destruction needs a frame to take effect, and it must be over before the new object is made.
    scenix::Object::Destroy(host->gameObjectPtr());
    Frames(1);
    // The callback holds this, and TearDown empties the seams before the fixture goes away.
    GF::ConnectLuaHost(GF::Seams(), [this] { ++launchFailures; });
    UseGame("all_hooks");
    auto go = scenix::GameObject::Create("Main");
    main = go->AddComponent<GF::Main>();
    host = go->GetComponent<GF::LuaModule>();
  }

  std::shared_ptr<GF::Main> main;
  int launchFailures = 0;
};

TEST_F(LuaReEntry, TheMainObjectsReEntryLaunchesAFreshEnvironment) {
  ASSERT_NE(host, nullptr);
  Frames(1);  // Start launches Lua
  ASSERT_NE(host->LuaEnv(), nullptr);
  auto old = Env().GetGlobal<gflua::Ref>("_G");
  Env().DoString("marker = 'old'");

  Env().DoString("ReEnterFromLua()");
  EXPECT_EQ(host->LuaEnv(), nullptr);
  // 20 frames are about 0.33 s, longer than the 0.2 s wait of the disposal, so the new launch has
  // happened by then.
  Frames(20);
  ASSERT_NE(host->LuaEnv(), nullptr);
  EXPECT_TRUE(old.IsDisposed());  // the new hooks released the old environment
  EXPECT_TRUE(Env().GetGlobal<gflua::Value>("marker").IsNil());
  EXPECT_EQ(launchFailures, 0);

  Env().DoString("calls = {}");
  Frames(1);
  // The late update is the last hook of a frame, so its entry closes the list.
  EXPECT_EQ(Env().DoString("return calls[#calls]").front().As<std::string>(), "late");
}

// Routines the closed environment started (a function and a step table still running when a hot update
// re-enters) end with it: their code is gone, and nothing is reported.
TEST_F(LuaReEntry, RoutinesOfTheClosedEnvironmentEndWithIt) {
  Frames(1);
  // Neither routine ever ends by itself: one loops on yield, and the other's MoveNext keeps
  // answering true.
  Env().DoString(R"(
    steps = 0
    GF.CoUtil.StartCoroutine(function() while true do steps = steps + 1; coroutine.yield(nil) end end)
    GF.CoUtil.StartCoroutine({ MoveNext = function() return true end, Reset = function() end })
  )");
  Frames(2);
  // Shows that the routine was really running before the re-entry; otherwise its end would prove
  // nothing.
  ASSERT_GT(Env().GetGlobal<int>("steps"), 0);
  auto old = Env().GetGlobal<gflua::Ref>("_G");
  scenix::LogCapture log;
  Env().DoString("GF.Main.Inst:ReEnterLua()");
  Frames(20);
  ASSERT_NE(host->LuaEnv(), nullptr);
  EXPECT_TRUE(old.IsDisposed());
  for (const scenix::LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, scenix::LogLevel::Error) << entry.text;
}

TEST_F(LuaReEntry, TwoReEntriesInOneFrameLaunchOneEnvironment) {
  // Has to come before the first frame, which launches whichever game is configured.
  UseGame("reentry");
  Frames(1);
  auto old = Env().GetGlobal<gflua::Ref>("_G");
  scenix::LogCapture log;
  Env().DoString("ReEnterTwice()");
  Frames(20);
  // The capture began after the first launch, so the single entry is the relaunch. Two would mean
  // that both requests were carried out.
  EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                          [](const scenix::LogEntry& e) { return e.text == "bootstrap ran"; }),
            1);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Warning, "a re-entry is already under way"));
  EXPECT_TRUE(old.IsDisposed());
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 0);

  // Once done, the scripts can re-enter again.
  log.Clear();
  Env().DoString("GF.Main.Inst:ReEnterLua()");
  Frames(20);
  EXPECT_TRUE(log.Contains("bootstrap ran"));
}

TEST_F(LuaReEntry, AReEntryFromTheMainChunkWaitsForTheLaunchToFinish) {
  UseGame("reenter_at_start");
  // Preferences live outside the Lua environment, so the key is removed before the test and again
  // after it, leaving nothing for another run.
  scenix::PlayerPrefs::DeleteKey("reenteredAtStart");
  scenix::LogCapture log;
  Frames(20);
  // Here the capture is open before the first launch, so the count of 2 is that launch plus the
  // re-entry it asked for.
  EXPECT_EQ(std::count_if(log.Entries().begin(), log.Entries().end(),
                          [](const scenix::LogEntry& e) { return e.text == "bootstrap ran"; }),
            2);
  EXPECT_EQ(launchFailures, 0);
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 0);
  ASSERT_NE(host->LuaEnv(), nullptr);
  EXPECT_FALSE(main->ReEntering());
  scenix::PlayerPrefs::DeleteKey("reenteredAtStart");
}

TEST_F(LuaReEntry, AFailedLaunchIsReported) {
  Frames(1);
  // The first launch has already succeeded with the good game, so only the one made by the
  // re-entry can fail.
  UseGame("broken_bootstrap");
  scenix::LogCapture log;
  main->ReEnterLua();
  Frames(20);
  EXPECT_EQ(launchFailures, 1);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "LuaModule LaunchLua failed"));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "bootstrap cannot start"));
}

TEST_F(LuaReEntry, TheMainObjectForwardsTheHotUpdateReports) {
  Frames(1);
  // Drops what the hooks wrote during the first frame, so the reports take places 1 and 2.
  Env().DoString("calls = {}");
  main->FinishHotUpdate();
  main->SetLoadingPercent(0.5f, 5, 10);
  auto calls = Env().GetGlobal<gflua::Ref>("calls");
  EXPECT_EQ(calls.Get<std::string>(1), "finish");
  EXPECT_EQ(calls.Get<std::string>(2), "percent:0.50:5:10");
}

}  // namespace
