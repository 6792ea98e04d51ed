// The clocks: game time and its scale, unscaled and real time, the frame cap and the physics step count.

#include <cmath>

#include "scenix/time.h"
#include "scenix_test.h"

namespace scenix_test {
namespace {

using scenix::Engine;
using scenix::GameObject;
using scenix::Time;

// Keeps what Time reports inside a physics step, because the same calls give other values once the
// step is over.
class FixedCounter : public scenix::MonoBehaviour {
 public:
  void FixedUpdate() override {
    ++steps;
    deltaSeen = Time::deltaTime();
    timeSeen = Time::time();
    fixedTimeSeen = Time::fixedTime();
    inStep = Time::inFixedTimeStep();
  }
  int steps = 0;
  float deltaSeen = 0, timeSeen = 0, fixedTimeSeen = 0;
  bool inStep = false;
};

TEST_F(EngineTest, ClocksFollowTheManualClock) {
  // Three frames of 0.05 s make 0.15 s; at scale 1 and with frames this short, all the clocks
  // agree.
  Frames(3, 0.05);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::time(), 0.15f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.15f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.15f);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_FALSE(Time::inFixedTimeStep());
}

TEST_F(EngineTest, TimeScaleSlowsAndStopsGameTimeButNotRealTime) {
  Time::set_timeScale(0.5f);
  // Ten frames of 0.1 s are 1.0 s of real time, and half of that, 0.5 s, of game time.
  Frames(10, 0.1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_NEAR(Time::time(), 0.5f, 1e-5);
  EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-5);

  Time::set_timeScale(0.0f);
  // Added while game time stands still. Real time goes on from 1.0 to 2.0 s, but game time stays
  // at 0.5 s and no physics step falls due.
  auto counter = GameObject::Create("C")->AddComponent<FixedCounter>();
  Frames(10, 0.1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::time(), 0.5f, 1e-5);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-5);
  EXPECT_EQ(counter->steps, 0);
}

TEST_F(EngineTest, OutOfRangeTimeScaleIsRefused) {
  scenix::LogCapture log;
  Time::set_timeScale(-1.0f);
  Time::set_timeScale(NAN);
  // Steps of zero length could never use up the elapsed time, so the old 0.02 is kept.
  Time::set_fixedDeltaTime(0.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
  EXPECT_EQ(log.Count(scenix::LogLevel::Error), 3);
}

TEST_F(EngineTest, LongFrameIsCappedForGameTimeButNotForRealTime) {
  Frames(1, 2.0);
  // Game time advances by at most a third of a second per frame, which also bounds the physics
  // steps one slow frame can cause.
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.0f);
}

TEST_F(EngineTest, ClockRunningBackwardsCountsAsNoTime) {
  Frames(1, 0.5);
  clock->Set(0.1);
  // The reading drops from 0.5 to 0.1. The difference counts as zero, so real time holds at 0.5
  // and does not go back.
  Engine::Get().Step();
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.5f);
  // 0.3 is ahead of 0.1 but behind 0.5. Had the reference followed the clock down to 0.1, this
  // frame would wrongly count 0.2 s.
  clock->Set(0.3);
  Engine::Get().Step();
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.0f);  // still behind the last reading
}

TEST_F(EngineTest, NewClockContinuesRealTime) {
  Frames(2, 0.25);
  // Only movement after the switch counts: 0.5 s from the old clock plus 0.25 s from this one
  // gives 0.75 s, and the jump to 100 is left out.
  auto other = std::make_shared<scenix::ManualClock>(100.0);
  Engine::Get().SetClock(other);
  other->Advance(0.25);
  Engine::Get().Step();
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);
}

// One row of the table below. The steps are counted over all the frames together, not per frame.
struct FixedCase {
  double frameTime;
  int frames;
  float timeScale;
  int expectedSteps;
};

class FixedStepCount : public EngineTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepCount, FollowsElapsedGameTimeInStepsOfTwentyMilliseconds) {
  const FixedCase c = GetParam();
  auto counter = GameObject::Create("C")->AddComponent<FixedCounter>();
  Frames(1, 0.0);  // Start runs; no game time has passed yet
  Time::set_timeScale(c.timeScale);
  Frames(c.frames, c.frameTime);
  EXPECT_EQ(counter->steps, c.expectedSteps);
  EXPECT_NEAR(Time::fixedTime(), 0.02 * c.expectedSteps, 1e-5);
  // Physics time may trail game time by less than one step but may not run ahead of it. The small
  // allowance is for rounding in the sums.
  EXPECT_LE(Time::fixedTime(), Time::time() + 1e-6);
  EXPECT_GT(Time::fixedTime() + 0.02f, Time::time());
}

// The expected count is the game time divided by 0.02: at half speed, 10 frames x 0.02 s x 0.5 =
// 0.1 s, which is 5 steps. The cap on long frames matters only in the last row.
INSTANTIATE_TEST_SUITE_P(Cases, FixedStepCount,
                         ::testing::Values(FixedCase{0.02, 10, 1.0f, 10},       // one per frame
                                           FixedCase{0.01, 10, 1.0f, 5},        // every other frame
                                           FixedCase{0.05, 4, 1.0f, 10},        // catching up, several per frame
                                           FixedCase{1.0 / 60, 60, 1.0f, 50},   // one second at 60 frames
                                           FixedCase{0.02, 10, 0.5f, 5},        // half speed
                                           FixedCase{1.0, 3, 1.0f, 50}));       // capped frames: 3 x 1/3 s

TEST_F(EngineTest, DuringThePhysicsStepTimeReadsTheFixedClock) {
  auto counter = GameObject::Create("C")->AddComponent<FixedCounter>();
  Frames(1, 0.0);
  // The 0.01 s left over is too short for a second step. Inside the step both delta and time read
  // 0.02, and after it they read the frame's 0.03 again.
  Frames(1, 0.03);  // one step at 0.02, frame time 0.03
  ASSERT_EQ(counter->steps, 1);
  EXPECT_TRUE(counter->inStep);
  EXPECT_FLOAT_EQ(counter->deltaSeen, 0.02f);
  EXPECT_FLOAT_EQ(counter->timeSeen, 0.02f);
  EXPECT_FLOAT_EQ(counter->fixedTimeSeen, 0.02f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.03f);
  EXPECT_FLOAT_EQ(Time::time(), 0.03f);
}

TEST_F(EngineTest, ResetPutsTheClocksBackToZero) {
  Time::set_timeScale(2.0f);
  Frames(5, 0.1);
  // The scale is reset along with the clocks. The fixture relies on this same call to keep one
  // test's changes out of the next.
  Engine::ResetForTests();
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.0f);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
}  // namespace scenix_test
