/*
 * Drives the coroutine manager with small routines and a stepped clock, checking when steps run
 * and when their records leave the map. Starting a routine runs its first step at once, and later
 * steps follow frame by frame or after a wait. The returned handle is the key for asking about,
 * suspending, resuming or stopping it. The map is static and shared by all tests, so each test has
 * to leave it empty.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine_fixture.h"
#include "scenix/game_object.h"
#include "scenix/log.h"
#include "scenix/object.h"
#include "shell/co_util.h"

namespace {

using GF::CoUtil;

class CoUtilTest : public EngineTest {
 protected:
  // Stops what is left while the engine still exists; otherwise the records would be counted in
  // the next test.
  void TearDown() override {
    CoUtil::StopAllCoroutines();
    EngineTest::TearDown();
  }
};

// Counts its steps; yields the next frame between them.
scenix::Routine Steps(int& done, int total) {
  // With a total of 3, the start makes done 1, two frames bring it to 3, and one more resume ends
  // the routine. With 0 it ends without ever yielding.
  for (int i = 0; i < total; ++i) {
    ++done;
    co_yield nullptr;
  }
}

// Never ends by itself, so whatever ends it in a test came from the manager.
scenix::Routine WaitThenStep(int& done, float seconds) {
  while (true) {
    ++done;
    co_yield scenix::Wait::Seconds(seconds);
  }
}

std::shared_ptr<scenix::Routine> Make(scenix::Routine routine) {
  return std::make_shared<scenix::Routine>(std::move(routine));
}

TEST_F(CoUtilTest, ARoutineEndingInItsFirstStepIsNeverRecorded) {
  int done = 0;
  size_t before = CoUtil::CoMap.size();
  auto handle = CoUtil::StartCoroutine(Make(Steps(done, 0)));
  EXPECT_EQ(handle, nullptr);
  EXPECT_FALSE(CoUtil::HasCoroutine(handle));
  EXPECT_EQ(CoUtil::CoMap.size(), before);
}

TEST_F(CoUtilTest, FirstStepRunsInsideTheCallAndTheRecordLeavesAtTheEnd) {
  int done = 0;
  auto handle = CoUtil::StartCoroutine(Make(Steps(done, 3)));
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(CoUtil::HasCoroutine(handle));
  EXPECT_EQ(CoUtil::coObject->name(), "CoUtil");
  EXPECT_TRUE(CoUtil::coObject->scene().IsPersistent());
  Frames(5);
  EXPECT_EQ(done, 3);
  EXPECT_FALSE(CoUtil::HasCoroutine(handle));
}

// Destroying the owner does not cut the wait short. The record is still there at 0.6 s and gone by
// 1.2 s, and done stays 1 because the routine is not resumed once the wait is over.
TEST_F(CoUtilTest, OwnerDestroyedWhileWaitingEndsTheRoutineWhenTheWaitIsOver) {
  int done = 0;
  auto owner = scenix::GameObject::Create("Owner");
  auto handle = CoUtil::StartCoroutine(Make(WaitThenStep(done, 1.0f)), owner);
  scenix::Object::Destroy(owner);
  Frames(30, 0.02);  // 0.6 s: still inside the wait
  EXPECT_TRUE(CoUtil::HasCoroutine(handle));
  Frames(30, 0.02);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(CoUtil::HasCoroutine(handle));
}

TEST_F(CoUtilTest, ADestroyedOwnerIsReplacedByTheManagersObject) {
  int done = 0;
  auto owner = scenix::GameObject::Create("Gone");
  scenix::Object::Destroy(owner);
  Frames(1);
  auto handle = CoUtil::StartCoroutine(Make(Steps(done, 3)), owner);
  Frames(3);
  EXPECT_EQ(done, 3);
  EXPECT_FALSE(CoUtil::HasCoroutine(handle));
}

// The check looks at the number recorded before the new start and only warns above 200: with 200
// it is silent, with 201 it logs. The routine is added either way, which gives 202.
TEST_F(CoUtilTest, MoreThanTwoHundredRecordsWarnButStillStart) {
  int done = 0;
  for (int i = 0; i < 200; ++i) CoUtil::StartCoroutine(Make(Steps(done, 100)));
  {
    scenix::LogCapture log;
    CoUtil::StartCoroutine(Make(Steps(done, 100)));  // 200 recorded before this start
    EXPECT_FALSE(log.Contains("Too Many Coroutine!"));
  }
  scenix::LogCapture log;
  auto handle = CoUtil::StartCoroutine(Make(Steps(done, 100)));  // 201 recorded
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "Too Many Coroutine!"));
  EXPECT_TRUE(CoUtil::HasCoroutine(handle));
  EXPECT_EQ(CoUtil::CoMap.size(), 202u);
}

TEST_F(CoUtilTest, DelayCallOfZeroRunsOnALaterFrame) {
  int calls = 0;
  CoUtil::DelayCall(0, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(CoUtilTest, DelayCallWaitsScaledGameTime) {
  int calls = 0;
  CoUtil::DelayCall(1.0f, [&] { ++calls; });
  scenix::Time::set_timeScale(0.5f);
  Frames(90, 0.02);  // 1.8 s real, 0.9 s of game time
  EXPECT_EQ(calls, 0);
  // Another 0.3 s real adds 0.15 s of game time, taking the total to 1.05 s and past the delay.
  Frames(15, 0.02);
  EXPECT_EQ(calls, 1);
}

TEST_F(CoUtilTest, SuspendSkipsFramesAndResumeGoesOnWhereItStopped) {
  int done = 0;
  auto handle = CoUtil::StartCoroutine(Make(Steps(done, 10)));
  Frames(2);
  // One step ran inside the start and one in each of the two frames.
  EXPECT_EQ(done, 3);
  CoUtil::SuspendCoroutine(handle);
  Frames(5);
  EXPECT_EQ(done, 3);
  CoUtil::ResumeCoroutine(handle);
  Frames(1);
  EXPECT_EQ(done, 4);
}

// Suspension is only looked at when the current wait ends, and a suspended look starts the same
// wait again. Resuming at 6 s therefore has no effect until 10 s; the test ends at 13.2 s, before
// another step could be due at 15 s.
TEST_F(CoUtilTest, SuspensionTakesEffectAtThePaceOfTheLastWait) {
  int done = 0;
  auto handle = CoUtil::StartCoroutine(Make(WaitThenStep(done, 5.0f)));
  CoUtil::SuspendCoroutine(handle);
  Frames(300, 0.02);  // 6 s: the wrapper woke at 5 s and saw the suspension
  EXPECT_EQ(done, 1);
  CoUtil::ResumeCoroutine(handle);
  Frames(150, 0.02);  // next look at 10 s: still inside that wait
  EXPECT_EQ(done, 1);
  Frames(210, 0.02);
  EXPECT_EQ(done, 2);
}

TEST_F(CoUtilTest, StopAllEmptiesTheMapAtOnceAndNoFurtherStepRuns) {
  int a = 0, b = 0;
  CoUtil::StartCoroutine(Make(Steps(a, 10)));
  CoUtil::StartCoroutine(Make(WaitThenStep(b, 0.5f)));
  CoUtil::StopAllCoroutines();
  EXPECT_TRUE(CoUtil::CoMap.empty());
  Frames(60, 0.02);
  // Both counts come from the first step, which ran inside the start calls.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
}

// The routine has finished after three frames, so its handle is stale; stale and null handles must
// both pass through every call without effect.
TEST_F(CoUtilTest, UnknownHandlesAreIgnored) {
  int done = 0;
  auto handle = CoUtil::StartCoroutine(Make(Steps(done, 2)));
  Frames(3);
  CoUtil::StopCoroutine(handle);
  CoUtil::SuspendCoroutine(nullptr);
  CoUtil::ResumeCoroutine(handle);
  EXPECT_FALSE(CoUtil::HasCoroutine(nullptr));
  EXPECT_FALSE(CoUtil::HasCoroutine(handle));
}

class Gate : public GF::IYieldObject {
 public:
  bool open = false;
  int polls = 0;
  bool IsDone() override {
    ++polls;
    return open;
  }
};

scenix::Routine WaitForGate(std::shared_ptr<Gate> gate, int& passed) {
  co_yield gate;
  ++passed;
}

TEST_F(CoUtilTest, ACustomWaitObjectIsPolledOncePerFrame) {
  auto gate = std::make_shared<Gate>();
  int passed = 0;
  auto handle = CoUtil::StartCoroutine(Make(WaitForGate(gate, passed)));
  Frames(4);
  // Four frames give exactly four polls, so the start itself does not poll the gate. Once it
  // opens, the next frame's poll lets the routine go on and finish.
  EXPECT_EQ(gate->polls, 4);
  EXPECT_EQ(passed, 0);
  gate->open = true;
  Frames(1);
  EXPECT_EQ(passed, 1);
  EXPECT_FALSE(CoUtil::HasCoroutine(handle));
}

// The throw skips the normal ending that removes a record, so HasCoroutine still answers true for
// a routine that will not run again. Such a record stays until it is stopped, here by TearDown.
TEST_F(CoUtilTest, AnErrorInAStepIsLoggedAndLeavesTheRecord) {
  auto failing = [](int& steps) -> scenix::Routine {
    ++steps;
    co_yield nullptr;
    throw std::runtime_error("step failed");
  };
  int steps = 0;
  scenix::LogCapture log;
  auto handle = CoUtil::StartCoroutine(Make(failing(steps)));
  Frames(2);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "step failed"));
  EXPECT_TRUE(CoUtil::HasCoroutine(handle));
}

TEST_F(CoUtilTest, EditorRefreshesTheCountEveryFrame) {
  // The platform is set before the first start, so the manager already runs as in the editor when
  // it counts.
  SetPlatform(scenix::RuntimePlatform::LinuxEditor);
  int done = 0;
  CoUtil::StartCoroutine(Make(Steps(done, 5)));
  Frames(1);
  EXPECT_EQ(CoUtil::instance->coCount, 1);
}

}  // namespace
