// Lua errors from hooks: the first occurrence with its traceback, repeats counted and logged once a
// second while they go on; other exceptions logged as before.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "lua_host_fixture.h"
#include "scenix/exception_report.h"
#include "script_host/script_errors.h"

namespace {

class ScriptErrorsTest : public LuaHostTest {
 protected:
  void SetUp() override {
    LuaHostTest::SetUp();
    GF::ScriptErrors::Reset();
    GF::ScriptErrors::Install();
  }
  void TearDown() override {
    scenix::SetExceptionReporter({});
    GF::ScriptErrors::Reset();
    LuaHostTest::TearDown();
  }
  static int Lines(const scenix::LogCapture& log, std::string_view text) {
    return static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(), [&](const scenix::LogEntry& e) {
      return e.text.find(text) != std::string::npos;
    }));
  }
};

TEST_F(ScriptErrorsTest, ARepeatedErrorIsLoggedOnceWithItsTracebackThenCountedEverySecond) {
  Launch("failing");
  Env().DoString("fail = true");
  scenix::LogCapture log;
  Frames(150, 0.02);  // 3 s of frames, each raising the same error

  EXPECT_EQ(Lines(log, "update failed on purpose"), 1 + 2);  // the error, then two counts
  EXPECT_EQ(Lines(log, "stack traceback"), 1);
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "the same Lua error again, 51 time(s) in all"));
  EXPECT_EQ(GF::ScriptErrors::Count(), 150);
  EXPECT_EQ(GF::ScriptErrors::RepeatCount(), 149);

  log.Clear();
  GF::ScriptErrors::FlushRepeats();
  EXPECT_TRUE(log.Contains(scenix::LogLevel::Error, "the same Lua error again, 150 time(s) in all")) << log.Entries().size();
}

TEST_F(ScriptErrorsTest, OtherExceptionsAreLoggedEachTimeAndNotCounted) {
  scenix::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    scenix::ReportException(std::make_exception_ptr(std::runtime_error("disk full")), "  in the test");
  }
  EXPECT_EQ(Lines(log, "disk full\n  in the test"), 3);
  EXPECT_EQ(GF::ScriptErrors::Count(), 0);
}

}  // namespace
