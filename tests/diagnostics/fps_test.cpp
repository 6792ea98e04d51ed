// GF.Utils.FPS: intervals on game time, the seeded average, Clear, time scale 0.

#include <gtest/gtest.h>

#include <memory>

#include "diagnostics/fps.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "scenix/time.h"

namespace {

using GF::Utils::FPS;

class FPSTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scenix::Log::SetConsoleOutput(false);
    clock = scenix::Engine::ResetForTests();
    fps = FPS::Inst();
  }
  void TearDown() override { scenix::Engine::ResetForTests(); }

  // Runs frames at `rate` frames per second of real time for `seconds` of real time.
  void RunAt(double rate, double seconds) {
    const int count = static_cast<int>(seconds * rate + 0.5);
    for (int i = 0; i < count; ++i) {
      clock->Advance(1.0 / rate);
      scenix::Engine::Get().Step();
    }
  }

  std::shared_ptr<scenix::ManualClock> clock;
  std::shared_ptr<FPS> fps;
};

TEST_F(FPSTest, StartSeedsTheAverageAndExtremes) {
  fps->avg = 1;
  RunAt(60, 1.0 / 60);
  EXPECT_EQ(fps->avg, 50);
  EXPECT_EQ(fps->minimum, 60);
  EXPECT_EQ(fps->maximum, 0);
}

TEST_F(FPSTest, ASlowDeviceSetsTheMinimumInTheFirstInterval) {
  RunAt(30, 0.55);
  EXPECT_EQ(fps->minimum, 30);
  EXPECT_EQ(fps->maximum, 30);
  EXPECT_FLOAT_EQ(fps->avg, 40);
}

TEST_F(FPSTest, AFastDeviceSetsNoMaximumUntilTheAverageHasRisen) {
  RunAt(120, 0.52);
  EXPECT_EQ(fps->maximum, 0);  // 120 is above 1.5 x 50
  EXPECT_EQ(fps->minimum, 60);
  EXPECT_FLOAT_EQ(fps->avg, 85);
  RunAt(120, 0.5);
  EXPECT_EQ(fps->maximum, 120);  // the average is now above 80
  EXPECT_FLOAT_EQ(fps->avg, 102.5f);
}

TEST_F(FPSTest, ClearKeepsTheIntervalBeingCounted) {
  RunAt(30, 0.3);
  ASSERT_GT(fps->frames, 0);
  const int counted = fps->frames;
  fps->Clear();
  EXPECT_EQ(fps->frames, counted);
  EXPECT_GT(fps->accum, 0);
  RunAt(30, 0.25);
  EXPECT_EQ(fps->minimum, 30);
  EXPECT_FLOAT_EQ(fps->avg, 40);
}

TEST_F(FPSTest, FramesAtTimeScaleZeroAreNotCountedAndTheIntervalWaits) {
  RunAt(30, 0.2);
  const int counted = fps->frames;
  scenix::Time::set_timeScale(0);
  RunAt(10, 2.0);  // a slow spell while paused leaves no trace
  EXPECT_EQ(fps->frames, counted);
  EXPECT_EQ(fps->avg, 50);
  scenix::Time::set_timeScale(1);
  RunAt(30, 0.35);
  EXPECT_EQ(fps->minimum, 30);
  EXPECT_FLOAT_EQ(fps->avg, 40);
}

TEST_F(FPSTest, AtHalfSpeedTheRateIsStillTheRealOne) {
  scenix::Time::set_timeScale(0.5f);
  RunAt(30, 1.1);  // 0.55 s of game time
  EXPECT_EQ(fps->minimum, 30);
}

}  // namespace
