#pragma once
// The summary `gfhost run --profile` prints when the run ends: frame times (p50, p95, p99, maximum),
// the frames over the frame budget by number, the ten heaviest phases, and the twenty heaviest Lua
// functions by self time and by total time (from the samples).

#include <cstdint>
#include <string>

#include "diagnostics/frame_profile.h"

namespace GF::Diagnostics {

struct SummaryLimits {
  static constexpr int kPhases = 10;
  static constexpr int kFunctions = 20;
  static constexpr int kOverBudgetNumbers = 30;  // frame numbers listed; the rest are counted
};

// A frame is over the budget when its work (without the display's present) takes longer than budgetNs.
std::string ProfileSummary(const ProfileData& data, std::int64_t budgetNs);

// The value at fraction q (0..1) of the sorted values, by nearest rank; 0 for none.
std::int64_t NearestRank(const std::vector<std::int64_t>& sorted, double q);

}  // namespace GF::Diagnostics
