/*
 * Steps the stage by hand and checks on which frames the shared timer list calls back. Timers are
 * added to one global instance and move only when the stage is updated, so a test decides exactly
 * how much time passes. The cases cover intervals and repeat counts, a long frame, changes to the
 * list from inside a callback, and callbacks that throw.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "paneui/error.h"
#include "paneui/timers.h"
#include "paneui_fixture.h"
#include "scenix/exception_report.h"
#include "stage_input.h"

namespace paneui_test {
namespace {

using ::testing::ElementsAreArray;
using paneui::Timers;

class TimersTest : public ToolkitTest {
 protected:
  // The frames (1, 2, ...) of `frames` stepped ones on which a timer called back.
  std::vector<int> FiringFrames(double intervalFrames, int repeat, int frames) {
    // The callback refers to these locals, so the timer must not run again once the function has
    // returned. The caller clears all timers before each case for that reason.
    std::vector<int> fired;
    int frame = 0;
    Timers::inst().Add(intervalFrames * StageDriver::kFrame, repeat, [&] { fired.push_back(frame); });
    for (frame = 1; frame <= frames; ++frame) stage.Frame();
    return fired;
  }
  StageDriver stage;
};

TEST_F(TimersTest, TimersFireInStepWithTheStagesClockAndStopAfterTheirRepeats) {
  struct Case {
    const char* name;
    double intervalFrames;
    int repeat;
    std::vector<int> frames;
  };
  // A repeat of 0 means no limit, and an interval of 0 means every update. An interval of 4 fires
  // on frames 4 and 8; the next would be 12, past the 10 stepped.
  const Case cases[] = {
      {"once", 3, 1, {3}},
      {"twice", 3, 2, {3, 6}},
      {"until removed", 4, 0, {4, 8}},
      {"every update", 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"next update only", 0, 1, {1}},
      {"longer than the run", 20, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Timers::inst().Clear();
    EXPECT_THAT(FiringFrames(c.intervalFrames, c.repeat, 10), ElementsAreArray(c.frames));
  }
}

TEST_F(TimersTest, ALongFrameDoesNotBringABurstOfCalls) {
  int calls = 0;
  Timers::inst().Add(0.1, 0, [&] { ++calls; });
  paneui::StageInput hitch;
  hitch.deltaTime = 1.0f;  // ten intervals at once
  paneui::Stage::inst().Update(hitch);
  EXPECT_EQ(calls, 1);
  stage.Frame();  // due again at once, then back on the interval
  EXPECT_EQ(calls, 2);
  // The interval of 0.1 s is six frames. The third call comes six frames after the long one, and
  // so only five after the second call.
  stage.Idle(4);
  EXPECT_EQ(calls, 2);
  stage.Idle(1);
  EXPECT_EQ(calls, 3);
}

TEST_F(TimersTest, CallbacksMayRemoveAndAddTimersWhileTheyRun) {
  auto& timers = Timers::inst();
  std::vector<std::string> heard;
  // Declared before the first callback so that it can be captured by reference; the real id is
  // filled in before any frame runs.
  Timers::Id second = 0;
  const Timers::Id first = timers.Add(0, 0, [&] {
    heard.push_back("first");
    timers.Remove(second);  // due in this same update, and not called
    timers.CallLater([&] { heard.push_back("later"); });
  });
  second = timers.Add(0, 0, [&] { heard.push_back("second"); });
  stage.Frame();
  EXPECT_THAT(heard, ElementsAreArray({"first"}));
  EXPECT_FALSE(timers.Exists(second));
  // Left in place, the first timer would run again and queue another call. The final count of 0
  // shows that a CallLater timer goes away by itself.
  timers.Remove(first);
  stage.Frame();
  EXPECT_THAT(heard, ElementsAreArray({"first", "later"}));
  EXPECT_EQ(timers.count(), 0u);
}

TEST_F(TimersTest, AFailingTimerIsReportedAndRemovedAndBadArgumentsAreRefused) {
  std::vector<std::string> reported;
  scenix::SetExceptionReporter([&](std::exception_ptr error, std::string_view context) {
    reported.push_back(scenix::ExceptionText(error) + std::string(context));
  });
  auto& timers = Timers::inst();
  int after = 0;
  const auto failing = timers.Add(0, 0, [] { throw std::runtime_error("boom"); });
  timers.Add(0, 0, [&] { ++after; });
  stage.Idle(2);
  // The reporter refers to a local of this test, so it is taken out before that goes away.
  scenix::SetExceptionReporter({});
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_THAT(reported[0], ::testing::HasSubstr("boom"));
  EXPECT_FALSE(timers.Exists(failing));
  // The throw did not stop the other timer, which ran in both frames.
  EXPECT_EQ(after, 2);
  EXPECT_THROW(timers.Add(-1, 0, [] {}), paneui::Error);
  EXPECT_THROW(timers.Add(1, -2, [] {}), paneui::Error);
  // A missing callback is not an error: no timer is made and the id is 0.
  EXPECT_EQ(timers.Add(1, 0, nullptr), 0);
  const auto thrice = timers.Add(1, 3, [] {});
  EXPECT_EQ(timers.RemainingCalls(thrice), 3);
}

}  // namespace
}  // namespace paneui_test
