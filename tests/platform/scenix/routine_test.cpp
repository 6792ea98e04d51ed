// Routines: the first step inside the start call, every kind of wait, waiting on another routine,
// stopping, failures, and enumerators written by hand (as Lua tables will be).

#include <algorithm>
#include <stdexcept>

#include "scenix/coroutine.h"
#include "scenix/routine.h"
#include "scenix/time.h"
#include "scenix_test.h"

namespace scenix_test {
namespace {

using ::testing::ElementsAre;
using scenix::GameObject;
using scenix::Routine;
using scenix::Time;
using scenix::Wait;
using scenix::YieldValue;

// Starts each test with one enabled behaviour, `host`, that has already lived through a frame.
// Tests begin at game time 0.02 with an empty event list, so the exact sequences they expect
// contain no start-up hooks.
class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the host is created in the engine it prepares. The frame
    // then gets the host's start-up hooks out of the way before the list is cleared.
    EngineTest::SetUp();
    host = GameObject::Create("Host")->AddComponent<Recorder>(events, "Host");
    Frames(1);
    events.clear();
  }

  // Frames until `label` shows up (at most `limit`); returns how many ran.
  int FramesUntil(const std::string& label, int limit, double dt = 0.02) {
    // The label is looked for after each whole frame, in the complete list. A label left over from
    // earlier would therefore match at frame 1, which is why callers clear `events` before they
    // measure again.
    for (int i = 1; i <= limit; ++i) {
      Frames(1, dt);
      if (std::find(events.begin(), events.end(), label) != events.end()) return i;
    }
    return -1;
  }

  // What the routines recorded, without the host's own hooks.
  Events Own() const {
    // Filters by the prefix "Host.", so the order of the remaining entries is kept and labels of
    // other behaviours stay in.
    Events own;
    for (const auto& e : events) {
      if (!e.starts_with("Host.")) own.push_back(e);
    }
    return own;
  }

  std::shared_ptr<Recorder> host;
};

// Yields between steps but not after the last one, so `count` steps need `count - 1` waits and the
// routine ends in the same call that records its last label. With count 3 that is the start call
// plus two resumptions. `events` is held by reference across the waits and must outlive the
// routine.
Routine Steps(Events& events, int count, YieldValue wait) {
  for (int i = 1; i <= count; ++i) {
    events.push_back("step" + std::to_string(i));
    if (i < count) co_yield wait;
  }
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndAnImmediateEndGivesNoHandle) {
  // With a count of 1 the body never yields, so it is over before the start call returns and there
  // is nothing left to hand out.
  EXPECT_EQ(host->StartCoroutine(Steps(events, 1, nullptr)), nullptr);
  EXPECT_THAT(events, ElementsAre("step1"));

  auto handle = host->StartCoroutine(Steps(events, 3, nullptr));
  ASSERT_NE(handle, nullptr);
  EXPECT_FALSE(handle->IsDone());
  EXPECT_THAT(events, ElementsAre("step1", "step1"));
  // The first frame records step2 and the second step3. The body then runs off its end, which is
  // what makes the handle done without a third frame.
  Frames(1);
  Frames(1);
  EXPECT_TRUE(handle->IsDone());
  EXPECT_EQ(std::count(events.begin(), events.end(), "step3"), 1);
}

// Starts a routine from Update that records each step.
class StartsInUpdate : public scenix::MonoBehaviour {
 public:
  explicit StartsInUpdate(Events& events) : events_(events) {}
  void Update() override {
    events_.push_back("Update");
    // The null handle doubles as the "not started yet" flag. This works because two steps leave
    // the routine waiting after the first; a one-step routine would return null and be started
    // again in each Update.
    if (!started_) started_ = StartCoroutine(Steps(events_, 2, nullptr));
  }
  void LateUpdate() override { events_.push_back("LateUpdate"); }

 private:
  Events& events_;
  std::shared_ptr<scenix::Coroutine> started_;
};

TEST_F(RoutineTest, NullWaitsForTheNextFrameAfterUpdate) {
  GameObject::Create("S")->AddComponent<StartsInUpdate>(events);
  Frames(2);
  // In the first frame step1 comes from the start call inside Update, and the null wait is not
  // resumed in that same frame. In the second frame step2 falls between Update and LateUpdate.
  EXPECT_THAT(Own(), ElementsAre("Update", "step1", "LateUpdate", "Update", "step2", "LateUpdate"));
}

TEST_F(RoutineTest, SecondsCountScaledGameTime) {
  host->StartCoroutine(Steps(events, 2, Wait::Seconds(0.1f)));
  EXPECT_EQ(FramesUntil("step2", 100), 6);  // due at 0.12: 0.10000000149 is not reached at 0.10
  events.clear();
  // At half speed a 0.02 frame adds 0.01 of game time. Ten frames reach 0.10, just short of 0.1f,
  // so the eleventh resumes the routine.
  Time::set_timeScale(0.5f);
  host->StartCoroutine(Steps(events, 2, Wait::Seconds(0.1f)));
  EXPECT_EQ(FramesUntil("step2", 100), 11);
  events.clear();
  // With the scale at zero game time stands still, so the wait never falls due and the search
  // gives up after its 50 frames with -1.
  Time::set_timeScale(0.0f);
  host->StartCoroutine(Steps(events, 2, Wait::Seconds(0.1f)));
  EXPECT_EQ(FramesUntil("step2", 50), -1);
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsForTheNextFrame) {
  host->StartCoroutine(Steps(events, 2, Wait::Seconds(0.0f)));
  // The wait is already over when it is yielded, yet step2 is not recorded inside the start call:
  // a result of 1 means it took one frame.
  EXPECT_EQ(FramesUntil("step2", 5), 1);
}

TEST_F(RoutineTest, RealtimeSecondsIgnoreTheTimeScale) {
  Time::set_timeScale(0.0f);
  host->StartCoroutine(Steps(events, 2, Wait::SecondsRealtime(0.1f)));
  // Three frames of 0.03 give 0.09 s and the fourth gives 0.12 s, the first value past 0.1. The
  // game clock is frozen throughout, so this progress can come only from unscaled time.
  EXPECT_EQ(FramesUntil("step2", 20, 0.03), 4);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  host->StartCoroutine(Steps(events, 3, Wait::EndOfFrame()));
  Frames(1, 0.005);  // short frames: no physics step
  // The host's frame hooks, OnGUI included, come before step2, though the wait was yielded before
  // the frame began. The next end-of-frame wait then lasts until the following frame.
  EXPECT_THAT(events, ElementsAre("step1", "Host.Update", "Host.LateUpdate", "Host.OnGUI", "step2"));
  events.clear();
  Frames(1, 0.005);
  EXPECT_THAT(events, ElementsAre("Host.Update", "Host.LateUpdate", "Host.OnGUI", "step3"));
}

TEST_F(RoutineTest, FixedUpdateWaitResumesOnlyAfterAPhysicsStep) {
  host->StartCoroutine(Steps(events, 3, Wait::FixedUpdate()));
  Frames(1, 0.01);  // time 0.03: the step at 0.02 already ran last frame, none now
  EXPECT_THAT(events, ElementsAre("step1", "Host.Update", "Host.LateUpdate", "Host.OnGUI"));
  events.clear();
  // Time goes from 0.03 to 0.06 and passes the physics steps at 0.04 and 0.06. Each resumption
  // follows its own FixedUpdate, and both come before the frame's single Update.
  Frames(1, 0.03);  // two steps: one resumption each
  EXPECT_THAT(events, ElementsAre("Host.FixedUpdate", "step2", "Host.FixedUpdate", "step3", "Host.Update",
                                  "Host.LateUpdate", "Host.OnGUI"));
}

// A custom wait that counts how often it is asked.
class Countdown : public scenix::CustomYieldInstruction {
 public:
  explicit Countdown(int asks) : left_(asks) {}
  bool keepWaiting() override {
    ++asked;
    return --left_ > 0;
  }
  int asked = 0;

 private:
  int left_;
};

Routine WaitFor(Events& events, YieldValue wait) {
  events.push_back("before");
  co_yield wait;
  events.push_back("after");
}

TEST_F(RoutineTest, CustomWaitIsAskedAtOnceAndThenOncePerFrame) {
  auto wait = std::make_shared<Countdown>(3);
  host->StartCoroutine(WaitFor(events, wait));
  // The first question is put inside the start call, before any frame has run.
  EXPECT_EQ(wait->asked, 1);
  Frames(1);
  EXPECT_EQ(wait->asked, 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "after"), 0);
  Frames(1);
  EXPECT_EQ(wait->asked, 3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "after"), 1);
  // Two more frames leave the count at 3, so a wait that has answered false is not asked again.
  Frames(2);
  EXPECT_EQ(wait->asked, 3);
}

TEST_F(RoutineTest, SatisfiedCustomWaitGoesOnInTheSameCall) {
  bool open = true;
  // The condition holds at the first question, so the body runs to its end within the start call
  // and no handle comes back. The lambda reads `open` by reference, which lets the second half of
  // the test open the wait from outside.
  EXPECT_EQ(host->StartCoroutine(WaitFor(events, Wait::Until([&] { return open; }))), nullptr);
  EXPECT_THAT(events, ElementsAre("before", "after"));
  events.clear();
  open = false;
  auto handle = host->StartCoroutine(WaitFor(events, Wait::Until([&] { return open; })));
  Frames(3);
  EXPECT_THAT(Own(), ElementsAre("before"));
  open = true;
  Frames(1);
  EXPECT_THAT(Own(), ElementsAre("before", "after"));
  EXPECT_TRUE(handle->IsDone());
}

// The host's own wait objects derive from YieldInstruction; the engine treats them as the next frame.
class HostWait : public scenix::YieldInstruction {};

TEST_F(RoutineTest, UnknownYieldInstructionMeansTheNextFrame) {
  host->StartCoroutine(Steps(events, 3, std::make_shared<HostWait>()));
  // Two frames for three steps: each wait on the unknown type costs exactly one frame, as a null
  // would.
  Frames(2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "step3"), 1);
}

// Takes the host as a shared pointer by value, so the suspended body keeps it alive. The inner
// routine runs its first step inside the outer one's first step, which is why "step1" follows
// "outer.begin" directly.
Routine Outer(Events& events, std::shared_ptr<Recorder> host) {
  events.push_back("outer.begin");
  auto inner = host->StartCoroutine(Steps(events, 3, nullptr));
  // Yielding the handle ties the outer routine to the inner one's end rather than to a number of
  // frames.
  co_yield inner;
  events.push_back("outer.end");
}

TEST_F(RoutineTest, RoutineWaitsForAnotherToEnd) {
  auto outer = host->StartCoroutine(Outer(events, host));
  EXPECT_THAT(events, ElementsAre("outer.begin", "step1"));
  events.clear();
  Frames(1, 0.005);  // short frames: no physics step
  EXPECT_THAT(events, ElementsAre("Host.Update", "step2", "Host.LateUpdate", "Host.OnGUI"));
  events.clear();
  Frames(1, 0.005);
  // "outer.end" follows "step3" before LateUpdate, so the waiter goes on in the frame in which the
  // inner routine ends, not one frame later.
  EXPECT_THAT(events, ElementsAre("Host.Update", "step3", "outer.end", "Host.LateUpdate", "Host.OnGUI"));
  EXPECT_TRUE(outer->IsDone());
}

TEST_F(RoutineTest, WaitingForAFinishedRoutineWaitsOneFrame) {
  auto finished = host->StartCoroutine(Steps(events, 2, nullptr));
  Frames(1);
  ASSERT_TRUE(finished->IsDone());
  events.clear();
  // A finished handle does not let the body run on at once, unlike a satisfied custom wait.
  // "after" comes past the next Update, where a null wait would resume.
  host->StartCoroutine(WaitFor(events, finished));
  Frames(1);
  EXPECT_THAT(events, ElementsAre("before", "Host.FixedUpdate", "Host.Update", "after", "Host.LateUpdate",
                                  "Host.OnGUI"));
}

// Has no end of its own, so it is done only when something stops it. The label is taken by value
// because the body reads it again after each resumption, long after the caller's argument is gone.
Routine Forever(Events& events, std::string label) {
  for (;;) {
    events.push_back(label);
    co_yield nullptr;
  }
}

TEST_F(RoutineTest, StopByHandleEndsTheRoutineAndReleasesItsWaiters) {
  auto looping = host->StartCoroutine(Forever(events, "tick"));
  auto waiter = host->StartCoroutine(WaitFor(events, looping));
  Frames(2);
  host->StopCoroutine(looping);
  EXPECT_TRUE(looping->IsDone());
  // No frame has run since the stop, so the waiter is finished within the StopCoroutine call
  // itself.
  EXPECT_TRUE(waiter->IsDone());
  events.clear();
  Frames(3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "tick"), 0);
  // A handle of another behaviour, or null, is ignored.
  auto other = GameObject::Create("Other")->AddComponent<Recorder>(events, "Other");
  auto foreign = other->StartCoroutine(Forever(events, "foreign"));
  host->StopCoroutine(foreign);
  host->StopCoroutine(nullptr);
  EXPECT_FALSE(foreign->IsDone());
}

// Stops its own routine from inside a step.
class SelfStopper : public scenix::MonoBehaviour {
 public:
  int steps = 0;
  std::shared_ptr<scenix::Coroutine> handle;
  Routine Body() {
    for (;;) {
      ++steps;
      // The handle is still null during step 1, because that step runs before StartCoroutine has
      // returned it; step 2 is the earliest that can use it. The call does not cut the step short:
      // the body goes on to its `co_yield` and is simply not resumed from there.
      if (steps == 2) StopCoroutine(handle);
      co_yield nullptr;
    }
  }
};

TEST_F(RoutineTest, RoutineMayStopItselfFromInsideAStep) {
  auto stopper = GameObject::Create("S")->AddComponent<SelfStopper>();
  stopper->handle = stopper->StartCoroutine(stopper->Body());
  Frames(4);
  EXPECT_EQ(stopper->steps, 2);
  EXPECT_TRUE(stopper->handle->IsDone());
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  auto owner = GameObject::Create("Owner")->AddComponent<Recorder>(events, "Owner");
  auto handle = owner->StartCoroutine(Forever(events, "tick"));
  // Destroy takes effect later, not within the call, so the routine is still there when the next
  // frame begins.
  scenix::Object::Destroy(owner->gameObjectPtr());
  Frames(1);  // the routine still ticks in the frame of the Destroy call
  EXPECT_TRUE(handle->IsDone());
  events.clear();
  Frames(3);
  EXPECT_EQ(std::count(events.begin(), events.end(), "tick"), 0);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
  auto handle = host->StartCoroutine(Forever(events, "tick"));
  host->set_enabled(false);
  Frames(2);
  EXPECT_FALSE(handle->IsDone());
  // One tick comes from the start call and one from each of the two frames run while the host is
  // disabled.
  EXPECT_EQ(std::count(events.begin(), events.end(), "tick"), 3);
  host->gameObject().SetActive(false);
  // Deactivating stops the routine within the SetActive call, with no frame in between. From then
  // on the host refuses new routines: it returns null and logs an error.
  EXPECT_TRUE(handle->IsDone());
  scenix::LogCapture log;
  EXPECT_EQ(host->StartCoroutine(Forever(events, "tick")), nullptr);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "inactive"));
}

// Throws before recording, so the failing step leaves no label behind. With failingStep 3 the list
// gets step1 and step2 only.
Routine FailsAt(Events& events, int failingStep) {
  for (int i = 1;; ++i) {
    if (i == failingStep) throw std::runtime_error("step " + std::to_string(i) + " failed");
    events.push_back("step" + std::to_string(i));
    co_yield nullptr;
  }
}

TEST_F(RoutineTest, FailingStepIsLoggedAndEndsOnlyThatRoutine) {
  scenix::LogCapture log;
  // The exception is thrown inside the start call but does not reach the caller: it goes to the
  // log, and the null result says that the routine is already over.
  EXPECT_EQ(host->StartCoroutine(FailsAt(events, 1)), nullptr);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "step 1 failed"));
  auto failing = host->StartCoroutine(FailsAt(events, 3));
  auto healthy = host->StartCoroutine(Forever(events, "tick"));
  Frames(4);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "step 3 failed"));
  EXPECT_TRUE(failing->IsDone());
  EXPECT_FALSE(healthy->IsDone());
  // One tick from the start call plus four frames. The other routine throws in the second of these
  // frames, and this one does not miss a turn.
  EXPECT_EQ(std::count(events.begin(), events.end(), "tick"), 5);
}

// An enumerator written by hand, the way a Lua table provides one.
class Countdown3 : public scenix::IEnumerator {
 public:
  bool MoveNext() override { return ++calls < 3; }
  YieldValue Current() override { return calls == 1 ? YieldValue(Wait::Seconds(0.05f)) : nullptr; }
  void Reset() override { calls = 0; }
  int calls = 0;
};

TEST_F(RoutineTest, HandWrittenEnumeratorIsDrivenLikeAnyRoutine) {
  auto e = std::make_shared<Countdown3>();
  auto handle = host->StartCoroutine(e);
  EXPECT_EQ(e->calls, 1);
  Frames(2);  // 0.04 s: still waiting
  EXPECT_EQ(e->calls, 1);
  // The third frame brings the waited time to 0.06 s, past the 0.05 s asked for, so MoveNext is
  // called again. It leaves a null wait, which the following frame ends.
  Frames(1);
  EXPECT_EQ(e->calls, 2);
  Frames(1);
  EXPECT_EQ(e->calls, 3);
  EXPECT_TRUE(handle->IsDone());
  EXPECT_EQ(host->StartCoroutine(std::shared_ptr<scenix::IEnumerator>()), nullptr);
}

// Drives a body by hand, without a behaviour or the engine. The refused Reset leaves the position
// untouched: the next MoveNext still runs step2 and returns false because the body has ended. One
// more call returns false again and records nothing.
TEST(RoutineBody, CannotBeReset) {
  Events events;
  Routine r = Steps(events, 2, nullptr);
  EXPECT_TRUE(r.MoveNext());
  EXPECT_EQ(r.Current(), nullptr);
  EXPECT_THROW(r.Reset(), std::logic_error);
  EXPECT_FALSE(r.MoveNext());
  EXPECT_FALSE(r.MoveNext());
  EXPECT_THAT(events, ElementsAre("step1", "step2"));
}

}  // namespace
}  // namespace scenix_test
