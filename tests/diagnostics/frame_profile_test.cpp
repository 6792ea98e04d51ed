// The profile's arithmetic on a stepped clock: phase spans with and without what nests inside them, the
// display's present left out of a frame's work, sampled Lua time moved below its phase in the folded
// stacks, and the summary's percentiles and frames over the budget.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "diagnostics/frame_profile.h"
#include "diagnostics/profile_files.h"
#include "diagnostics/profile_summary.h"

namespace {

using GF::Diagnostics::FrameProfile;
using scenix::phase::kGlobalUpdate;
using scenix::phase::kPresent;
using scenix::phase::kUpdate;

constexpr std::int64_t kMs = 1'000'000;

class FrameProfileTest : public ::testing::Test {
 protected:
  // One frame: 1 ms alone, 4 ms of Update holding 3 ms of GlobalUpdate, and a present of `presentMs`.
  void Frame(long number, std::int64_t presentMs, bool sample = false) {
    profile.BeginFrame(number);
    now += kMs;
    profile.Enter(kUpdate);
    now += kMs;
    profile.Enter(kGlobalUpdate);
    now += 3 * kMs;
    if (sample) profile.AddSample({{"Slow", "Game/Bootstrap.lua", 4}}, std::chrono::milliseconds(2));
    profile.Leave();
    profile.Leave();
    profile.Enter(kPresent);
    now += presentMs * kMs;
    profile.Leave();
    profile.EndFrame();
  }
  std::int64_t now = 0;
  FrameProfile profile{[this] { return now; }};
};

TEST_F(FrameProfileTest, SpansFramesAndTheFoldedStacksAddUp) {
  Frame(1, 10, true);
  profile.AddSample({{"Outside", "x.lua", 1}}, std::chrono::milliseconds(1));  // between frames: dropped
  Frame(2, 0);

  const auto& data = profile.data();
  ASSERT_EQ(data.frameTimes.size(), 2u);
  EXPECT_EQ(data.frameTimes[0].workNs, 5 * kMs);  // the 10 ms present is the display's, not the frame's
  EXPECT_EQ(data.frameTimes[1].number, 2);
  ASSERT_EQ(data.samples.size(), 1u);
  EXPECT_EQ(data.samples[0].stack.size(), 4u);  // frame, Update, GlobalUpdate, Slow

  std::ostringstream folded;
  GF::Diagnostics::WriteFoldedStacks(data, folded);
  EXPECT_EQ(folded.str(),
            "frame 2000\n"
            "frame;Update 2000\n"
            "frame;Update;GlobalUpdate 4000\n"  // 6 ms measured, 2 of them sampled in Slow
            "frame;Update;GlobalUpdate;Slow (Game/Bootstrap.lua:4) 2000\n"
            "frame;present 10000\n");
}

TEST_F(FrameProfileTest, SpeedscopeTimesAreMicrosecondsInTheirShortestForm) {
  const struct {
    std::int64_t ns;
    const char* written;
  } cases[] = {{0, "0"},       {1, "0.001"},         {999, "0.999"},        {1000, "1"},
               {1500, "1.5"},  {1'234'560, "1234.56"}, {7'000'000'007, "7000000.007"}};
  profile.BeginFrame(1);
  for (const auto& c : cases) {
    now = c.ns;
    profile.Enter(kUpdate);
    profile.Leave();
  }
  profile.EndFrame();
  std::ostringstream out;
  GF::Diagnostics::WriteSpeedscope(profile.data(), "p.json", out);
  const std::string text = out.str();
  for (const auto& c : cases) {
    EXPECT_NE(text.find(fmt::format(R"({{"type":"O","frame":1,"at":{0}}})", c.written)), std::string::npos) << c.written;
  }
  EXPECT_NE(text.find(R"("endValue":7000000.007,"events")"), std::string::npos) << text;
}

TEST_F(FrameProfileTest, SummaryCountsPercentilesPhasesAndFramesOverTheBudget) {
  for (long n = 1; n <= 4; ++n) Frame(n, 0, n == 4);
  const std::string summary = GF::Diagnostics::ProfileSummary(profile.data(), 4 * kMs);
  EXPECT_NE(summary.find("profile: 4 frames; frame time p50 5.000 ms, p95 5.000 ms, p99 5.000 ms, max 5.000 ms"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("profile: 4 frame(s) over the budget of 4.00 ms: 1, 2, 3, 4\n"), std::string::npos) << summary;
  // Update holds GlobalUpdate: the heavier by its total comes first; its own time is the 1 ms around it.
  EXPECT_NE(summary.find("  Update                           16.000     4.0000      4.000\n"
                         "  GlobalUpdate                     12.000     3.0000     12.000\n"),
            std::string::npos)
      << summary;
  EXPECT_NE(summary.find("       2.000      2.000  Slow (Game/Bootstrap.lua:4)\n"), std::string::npos) << summary;

  EXPECT_EQ(GF::Diagnostics::NearestRank({}, 0.5), 0);
  const std::vector<std::int64_t> sorted{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(GF::Diagnostics::NearestRank(sorted, 0.5), 5);
  EXPECT_EQ(GF::Diagnostics::NearestRank(sorted, 0.95), 10);
  EXPECT_EQ(GF::Diagnostics::NearestRank(sorted, 0.0), 1);
}

}  // namespace
