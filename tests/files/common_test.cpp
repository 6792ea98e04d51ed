/*
 * Checks timestamps in whole seconds, the major part of version texts and relative paths.
 * Timestamps are tested first as a pure conversion of given time points, then through the engine's
 * clock, which one test replaces and puts back.
 */
#include "files/common.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "scenix/clock.h"
#include "scenix/engine.h"

using GF::Utils::Common;
using std::chrono::milliseconds;
using std::chrono::seconds;
using std::chrono::system_clock;

namespace {

TEST(CommonTimestamp, RoundsToTheNearestSecondWithHalvesToEven) {
  struct Case {
    milliseconds sinceEpoch;
    int64_t timestamp;
  };
  const Case cases[] = {
      {milliseconds(1600), 2},  // six tenths past a second: the next second
      {milliseconds(1400), 1},
      {milliseconds(1500), 2},  // halves go to the even neighbour
      {milliseconds(2500), 2},
      {milliseconds(500), 0},
      {milliseconds(-500), 0},
      {milliseconds(-1500), -2},
      {milliseconds(-1600), -2},
      {seconds(1700000000) + milliseconds(499), 1700000000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Common::SecondsSince1970(system_clock::time_point(c.sinceEpoch)), c.timestamp)
        << c.sinceEpoch.count() << " ms";
  }
  // A half only just crossed is no longer a half.
  EXPECT_EQ(Common::SecondsSince1970(system_clock::time_point(seconds(2) + std::chrono::nanoseconds(500000001))), 3);
}

TEST(CommonTimestamp, GetTimestampIsNow) {
  const int64_t before = std::time(nullptr);
  const int64_t stamp = Common::GetTimestamp();
  EXPECT_GE(stamp, before);
  // GetTimestamp rounds while std::time cuts off, so in the second half of a second the stamp may
  // be one ahead.
  EXPECT_LE(stamp, std::time(nullptr) + 1);
}

TEST(CommonTimestamp, FollowsTheEnginesClockWhenItIsStepped) {
  auto clock = std::make_shared<scenix::ManualClock>(0.0, system_clock::time_point(seconds(1'700'000'000)));
  scenix::Engine::Get().SetClock(clock);
  EXPECT_EQ(Common::GetTimestamp(), 1'700'000'000);
  // 90.25 seconds later the fraction is below a half and rounds down to 90.
  clock->Advance(90.25);
  EXPECT_EQ(Common::GetTimestamp(), 1'700'000'090);
  // The engine is shared by the whole process; a manual clock left in place would freeze the time
  // for later tests.
  scenix::Engine::Get().SetClock(std::make_shared<scenix::SystemClock>());
}

TEST(CommonVersion, BaseVersionIsTheTextBeforeTheFirstDot) {
  EXPECT_EQ(Common::GetBaseVersion("1.2.3"), "1");
  EXPECT_EQ(Common::GetBaseVersion("10.0"), "10");
  // Without a dot the whole text is the base version, and a leading dot leaves it empty.
  EXPECT_EQ(Common::GetBaseVersion("12"), "12");
  EXPECT_EQ(Common::GetBaseVersion(".5"), "");
  EXPECT_EQ(Common::GetBaseVersion(""), "");
}

TEST(CommonRelativePath, TakesTheBaseFolderFirst) {
  // The base comes first here, whereas CoreExtend::GetRelativePath takes the full path first.
  EXPECT_EQ(Common::GetRelativePath("C:\\game\\", "C:\\game\\Bundles\\ui.ab"), "Bundles\\ui.ab");
  EXPECT_EQ(Common::GetRelativePath("/data/a/", "/data/b.txt"), "..\\b.txt");
}

}  // namespace
