/*
 * Runs Lua step sequences, functions and coroutines as host routines and checks at which game time
 * or frame each step happens. StartCoroutine takes the first step at once, and the Frames calls
 * then drive the later ones, so a test sets up its script, advances the frames and reads the
 * records back. What a step yields decides how long the routine waits. GF::CoUtil::CoMap is the
 * host's shared record of routines, and several tests look there to see that an ended or refused
 * routine left nothing behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "lua_host_fixture.h"
#include "scenix/time.h"

namespace {

using ::testing::HasSubstr;

// Steps(waits) gives a table that plays an enumerator: MoveNext counts and records the step, then
// calls the matching wait function and leaves its value in Current. The step after the last wait
// is recorded too before it returns false, so two waits give three entries.
class LuaRoutines : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    Launch("library");
    // A step sequence that records the game time of each step and then waits as `waits` says.
    Env().DoString(R"(
      function Steps(waits)
        local steps = { n = 0, times = {}, frames = {} }
        function steps:MoveNext()
          self.n = self.n + 1
          self.times[self.n] = Time.time
          self.frames[self.n] = Time.frameCount
          if self.n > #waits then return false end
          self.Current = waits[self.n]()
          return true
        end
        function steps:Reset() self.n = 0 end
        return steps
      end
    )");
  }
  // `steps` is a Lua expression naming a global sequence. The times are floats, so they join as
  // "0.0,1.0".
  std::string Times(const std::string& steps) {
    return Eval("return table.concat(" + steps + ".times, ',')").As<std::string>();
  }
  std::string FrameCounts(const std::string& steps) {
    return Eval("return table.concat(" + steps + ".frames, ',')").As<std::string>();
  }
};

TEST_F(LuaRoutines, ATableStepSequenceWaitsForTheSecondsItYields) {
  // The wait objects are made inside functions, so each is created in the step that yields it and
  // not when the list is written.
  Env().DoString(R"(
    steps = Steps({ function() return WaitForSeconds(1) end, function() return WaitForSeconds(0.5) end })
    handle = GF.CoUtil.StartCoroutine(steps)
  )");
  EXPECT_TRUE(Eval("return GF.CoUtil.HasCoroutine(handle)").As<bool>());
  // 100 frames of 0.125 cover 12.5 seconds, well past the end at 1.5. The step is exact in binary,
  // so the waits can end at precisely 1.0 and 1.5.
  Frames(100, 0.125);
  EXPECT_EQ(Times("steps"), "0.0,1.0,1.5");
  EXPECT_FALSE(Eval("return GF.CoUtil.HasCoroutine(handle)").As<bool>());
  EXPECT_TRUE(Eval("return handle:IsDone()").As<bool>());
}

TEST_F(LuaRoutines, OtherWaitsAndPlainValuesAreUnderstood) {
  // The inner routine is started from within the outer one's first step, so both record frame 0.
  // Five waits make six entries for the outer routine.
  Env().DoString(R"(
    inner = Steps({ function() return WaitForSeconds(1) end })
    outer = Steps({
      function() return GF.CoUtil.StartCoroutine(inner) end,   -- waits for the inner routine
      function() return WaitForEndOfFrame() end,
      function() return WaitForFixedUpdate() end,
      function() return { "a table" } end,                        -- the next frame
      function() return 7 end,
    })
    GF.CoUtil.StartCoroutine(outer)
  )");
  Frames(8, 0.25);
  EXPECT_EQ(FrameCounts("inner"), "0,3");
  // The end of the inner routine, the end of that frame, the next physics step, then a frame each.
  EXPECT_EQ(FrameCounts("outer"), "0,3,3,4,5,6");
}

TEST_F(LuaRoutines, ARoutineThatEndsInItsFirstStepGivesNoHandle) {
  // With no waits the first MoveNext already returns false. That step runs inside StartCoroutine,
  // so the routine is over before a handle could be given.
  EXPECT_TRUE(Eval("return GF.CoUtil.StartCoroutine(Steps({})) == nil").As<bool>());
  EXPECT_TRUE(GF::CoUtil::CoMap.empty());
  // A nil handle is answered with false and no error, so the result of StartCoroutine can be
  // passed on unchecked.
  EXPECT_FALSE(Eval("return GF.CoUtil.HasCoroutine(nil)").As<bool>());
}

TEST_F(LuaRoutines, TheOwnersDestructionEndsTheRoutine) {
  // Yielding nil waits one frame. Left alone, the three waits would make four steps within the
  // five frames below.
  Env().DoString(R"(
    owner = GameObject("Owner")
    steps = Steps({ function() return nil end, function() return nil end, function() return nil end })
    GF.CoUtil.StartCoroutine(steps, owner, function() end)
    Object.Destroy(owner)
  )");
  Frames(5);
  // Destroyed at the end of the first frame, after the routine's second step.
  EXPECT_EQ(Eval("return steps.n").As<int>(), 2);
  EXPECT_TRUE(GF::CoUtil::CoMap.empty());
}

TEST_F(LuaRoutines, SuspendResumeAndStopWorkByHandle) {
  // The first step has run by the time the routine is suspended, so the count rests at 1 through
  // three frames, moves to 2 in the one frame after resuming, and stays there once stopped.
  Env().DoString(R"(
    steps = Steps({ function() end, function() end, function() end, function() end })
    handle = GF.CoUtil.StartCoroutine(steps)
    GF.CoUtil.SuspendCoroutine(handle)
  )");
  Frames(3);
  EXPECT_EQ(Eval("return steps.n").As<int>(), 1);
  Env().DoString("GF.CoUtil.ResumeCoroutine(handle)");
  Frames(1);
  EXPECT_EQ(Eval("return steps.n").As<int>(), 2);
  Env().DoString("GF.CoUtil.StopCoroutine(handle)");
  Frames(3);
  EXPECT_EQ(Eval("return steps.n").As<int>(), 2);
  EXPECT_FALSE(Eval("return GF.CoUtil.HasCoroutine(handle)").As<bool>());

  // Both routines still have steps to take, and the map must be empty straight after the call,
  // with no frame in between.
  Env().DoString(R"(
    a = GF.CoUtil.StartCoroutine(Steps({ function() end, function() end }))
    b = GF.CoUtil.StartCoroutine(Steps({ function() end, function() end }))
    GF.CoUtil.StopAllCoroutines()
  )");
  EXPECT_TRUE(GF::CoUtil::CoMap.empty());
}

TEST_F(LuaRoutines, DelayCallRunsOnceAfterTheDelay) {
  Env().DoString("calls = 0 GF.CoUtil.DelayCall(0, function() calls = calls + 1 end)");
  // Even a delay of zero does not call the function from within DelayCall.
  EXPECT_EQ(Eval("return calls").As<int>(), 0);
  Env().DoString("GF.CoUtil.DelayCall(1, function() late = Time.time end)");
  // 30 frames of 0.125 cover 3.75 seconds, so a call that repeated would push the count above 1.
  Frames(30, 0.125);
  EXPECT_EQ(Eval("return calls").As<int>(), 1);
  EXPECT_NEAR(Eval("return late").As<double>(), 1.0, 1e-4);
  EXPECT_THAT(Env().DoString("return pcall(GF.CoUtil.DelayCall, 1)")[1].As<std::string>(),
              HasSubstr("a function expected"));
  // The count is compared with itself and not with zero, so the check does not depend on what the
  // earlier calls left in the map.
  const size_t records = GF::CoUtil::CoMap.size();
  // 0/0 is not a number and the other two are the infinities; no such delay could be waited out.
  for (const char* delay : {"0/0", "math.huge", "-math.huge"}) {
    EXPECT_THAT(Env().DoString(std::string("return pcall(GF.CoUtil.DelayCall, ") + delay + ", function() end)")[1]
                    .As<std::string>(),
                HasSubstr("finite")) << delay;
  }
  EXPECT_EQ(GF::CoUtil::CoMap.size(), records);  // a refused call leaves no record behind
}

TEST_F(LuaRoutines, AStepThatRaisesEndsTheRoutineWithTheErrorLogged) {
  // The capture has to exist before the frames run, because the error is raised in a later step
  // and reaches the log instead of the test.
  scenix::LogCapture log;
  Env().DoString(R"(
    steps = Steps({ function() return nil end, function() error("step failed") end })
    handle = GF.CoUtil.StartCoroutine(steps)
  )");
  Frames(3);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "step failed"));
  // The second step counts itself before its wait function raises, hence 2. A third step would
  // show that the routine had gone on.
  EXPECT_EQ(Eval("return steps.n").As<int>(), 2);
}

TEST_F(LuaRoutines, StepSequencesCanBeWrittenAsFunctions) {
  // The extra argument "t=" is handed to the function as its label.
  Env().DoString(R"(
    local util = require "gflua.util"
    seen = {}
    GF.CoUtil.StartCoroutine(util.StepSequence(function(label)
      seen[#seen + 1] = label .. Time.time
      coroutine.yield(WaitForSeconds(2))
      seen[#seen + 1] = label .. Time.time
    end, "t="))
  )");
  Frames(30, 0.25);
  EXPECT_EQ(Eval("return table.concat(seen, ' ')").As<std::string>(), "t=0.0 t=2.0");
}

TEST_F(LuaRoutines, FunctionsAndCoroutinesRunAsRoutinesWhoseYieldsAreTheWaits) {
  // The first routine yields from a nested call, which works because a yield suspends the
  // coroutine's whole call stack. The second waits one second before calling steps, so its lines
  // come at 1.0 and 3.0, interleaved with those at 0.0 and 2.0.
  Env().DoString(R"(
    seen = {}
    local function steps(label)
      seen[#seen + 1] = label .. Time.time
      coroutine.yield(WaitForSeconds(2))
      seen[#seen + 1] = label .. Time.time
    end
    GF.CoUtil.StartCoroutine(function() steps("f=") end)
    GF.CoUtil.StartCoroutine(coroutine.create(function() coroutine.yield(WaitForSeconds(1)) steps("c=") end))
  )");
  Frames(30, 0.25);
  EXPECT_EQ(Eval("return table.concat(seen, ' ')").As<std::string>(), "f=0.0 c=1.0 f=2.0 c=3.0");
}

TEST_F(LuaRoutines, AnErrorInsideARoutineFunctionKeepsItsTraceback) {
  scenix::LogCapture log;
  Env().DoString(R"(
    local function deep() error("deep failure") end
    GF.CoUtil.StartCoroutine(function()
      coroutine.yield(nil)
      deep()
    end)
  )", "@Game/Sample/Routines.lua");
  Frames(3);
  ASSERT_TRUE(log.Contains(scenix::LogLevel::Error, "Game/Sample/Routines.lua:2: deep failure"));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "in upvalue 'deep'"));
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "Game/Sample/Routines.lua:5"));
}

// A table without the function a step needs ends its routine with the error logged as it stands.
TEST_F(LuaRoutines, ATableWithoutMoveNextEndsItsRoutineWithTheError) {
  // The second field is a label for the trace and plays no part in the check.
  struct Case {
    const char* table;
    const char* whatItLacks;
  };
  const Case cases[] = {
      {"{}", "no function at all"},
      {"{ MoveNext = 5, Current = 1 }", "a field that is no function"},
      {"setmetatable({}, { __index = function() return nil end })", "a metatable that finds nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whatItLacks);
    // A fresh capture for each case, so that a count of exactly one error can be asked for.
    scenix::LogCapture log;
    EXPECT_TRUE(Eval(std::string("return GF.CoUtil.StartCoroutine(") + c.table + ") == nil").As<bool>());
    ASSERT_EQ(log.Count(scenix::LogLevel::Error), 1);
    // The whole text is compared, so a position or traceback added to it would fail. The ASSERT
    // above guarantees that front() has an entry to read.
    EXPECT_EQ(log.Entries().front().text, "no such function MoveNext");
    EXPECT_TRUE(GF::CoUtil::CoMap.empty());
  }

  // Losing MoveNext between steps ends the routine at its next step (its record stays until stopped).
  scenix::LogCapture log;
  // The first step has run when MoveNext is taken away, so the count stays at 1. The function is
  // therefore looked up anew for each step and not kept from the start.
  Env().DoString(R"(
    steps = Steps({ function() return nil end, function() return nil end })
    handle = GF.CoUtil.StartCoroutine(steps)
    steps.MoveNext = nil
  )");
  Frames(3);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "no such function MoveNext"));
  EXPECT_EQ(Eval("return steps.n").As<int>(), 1);
}

TEST_F(LuaRoutines, OtherValuesAreNoRoutines) {
  EXPECT_THAT(Env().DoString("return pcall(GF.CoUtil.StartCoroutine, 5)")[1].As<std::string>(),
              HasSubstr("a step sequence table, a function or a coroutine expected"));
  // A refused value is not counted as a running routine.
  EXPECT_TRUE(Eval("return GF.CoUtil.instance.coCount == 0").As<bool>());
}

}  // namespace
