/*
 * Builds the text report of a finished profile in three parts: frame times against a budget, the
 * heaviest phases, and the heaviest Lua functions. Phase times are exact, replayed from the open
 * and close events, while function times are sums of sample weights. Each part reads the same
 * unchanged ProfileData and appends to one string, so the parts depend on each other only for
 * their order in the text.
 */
#include "diagnostics/profile_summary.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "diagnostics/profile_files.h"

namespace GF::Diagnostics {
namespace {

double Ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }

struct PhaseTotals {
  std::int64_t totalNs = 0;  // with the phases inside it; a phase inside itself counts once
  std::int64_t selfNs = 0;
  bool seen = false;
};

// By phase id; phases that never ran are not seen.
std::vector<PhaseTotals> SumPhases(const ProfileData& data) {
  // The table also holds functions, so their ids get entries here too; these keep seen false and
  // are filtered out later.
  std::vector<PhaseTotals> totals(data.frames.size());
  std::vector<signed char> outermost;  // by path: is the path's last phase not inside itself (-1: not known yet)
  VisitPhaseSpans(data, [&](const std::vector<std::uint32_t>& path, std::size_t pathId, std::int64_t inclusive,
                            std::int64_t self) {
    if (pathId >= outermost.size()) outermost.resize(pathId + 1, -1);
    // The answer depends only on the path, so it is worked out once per path number. If a phase of
    // 10 ms contains itself for 4 ms, the inner path holds its id twice and adds nothing to the
    // total: total 10 ms, self 6 + 4 = 10 ms.
    if (outermost[pathId] < 0) outermost[pathId] = std::count(path.begin(), path.end(), path.back()) == 1;
    PhaseTotals& phase = totals[path.back()];
    phase.seen = true;
    phase.selfNs += self;
    if (outermost[pathId]) phase.totalNs += inclusive;
  });
  return totals;
}

void AppendFrameTimes(const ProfileData& data, std::int64_t budgetNs, std::string& out) {
  std::vector<std::int64_t> work;
  for (const FrameRecord& frame : data.frameTimes) work.push_back(frame.workNs);
  // NearestRank and work.back() both need ascending order. The copy is sorted, so data.frameTimes
  // stays in recorded order for the list of frame numbers below.
  std::sort(work.begin(), work.end());
  out += fmt::format("profile: {0} frames; frame time p50 {1:.3f} ms, p95 {2:.3f} ms, p99 {3:.3f} ms, max {4:.3f} ms\n",
                     work.size(), Ms(NearestRank(work, 0.50)), Ms(NearestRank(work, 0.95)),
                     Ms(NearestRank(work, 0.99)), Ms(work.empty() ? 0 : work.back()));
  std::vector<long> over;
  for (const FrameRecord& frame : data.frameTimes) {
    // A frame exactly on budget is not over it.
    if (frame.workNs > budgetNs) over.push_back(frame.number);
  }
  out += fmt::format("profile: {0} frame(s) over the budget of {1:.2f} ms", over.size(), Ms(budgetNs));
  for (std::size_t i = 0; i < over.size() && i < SummaryLimits::kOverBudgetNumbers; ++i) {
    out += fmt::format("{0}{1}", i ? ", " : ": ", over[i]);
  }
  if (over.size() > SummaryLimits::kOverBudgetNumbers) {
    out += fmt::format(" and {0} more", over.size() - SummaryLimits::kOverBudgetNumbers);
  }
  out += "\n";
}

void AppendPhases(const ProfileData& data, std::string& out) {
  std::vector<std::pair<std::uint32_t, PhaseTotals>> phases;
  const std::vector<PhaseTotals> totals = SumPhases(data);
  for (std::uint32_t id = 0; id < totals.size(); ++id) {
    // The frame phase encloses all the others and would head the list without telling anything, so
    // it is left out.
    if (totals[id].seen && data.frames[id].name != FrameProfile::kFramePhase) phases.emplace_back(id, totals[id]);
  }
  std::stable_sort(phases.begin(), phases.end(),
                   [](const auto& a, const auto& b) { return a.second.totalNs > b.second.totalNs; });
  // At least 1, so that a profile without finished frames does not divide by zero.
  const double frames = std::max<double>(1.0, static_cast<double>(data.frameTimes.size()));
  out += "profile: heaviest phases (total ms, ms per frame, self ms):\n";
  for (std::size_t i = 0; i < phases.size() && i < SummaryLimits::kPhases; ++i) {
    const auto& [id, totals] = phases[i];
    out += fmt::format("  {0:<28} {1:10.3f} {2:10.4f} {3:10.3f}\n", data.frames[id].name, Ms(totals.totalNs),
                       Ms(totals.totalNs) / frames, Ms(totals.selfNs));
  }
}

void AppendFunctions(const ProfileData& data, std::string& out) {
  std::map<std::uint32_t, std::int64_t> self, total;
  std::int64_t sampled = 0;
  for (const StackSample& sample : data.samples) {
    sampled += sample.weightNs;
    // A recursive function may appear several times in one stack but earns the sample's weight
    // once. A 2 ms sample of f, g, f gives f and g 2 ms total each, and f 2 ms self.
    std::set<std::uint32_t> seen;
    for (std::uint32_t id : sample.stack) {
      if (!data.frames[id].IsPhase() && seen.insert(id).second) total[id] += sample.weightNs;
    }
    // Self time goes to the innermost entry alone, and only when that is a function; a sample that
    // ends in a phase adds to neither map.
    if (!sample.stack.empty() && !data.frames[sample.stack.back()].IsPhase()) self[sample.stack.back()] += sample.weightNs;
  }
  auto list = [&](const char* title, const std::map<std::uint32_t, std::int64_t>& by) {
    // Sorting works on a copy that starts in id order, so equal times keep that order. The copy
    // also leaves the loop below unaffected by entries added to the maps.
    std::vector<std::pair<std::uint32_t, std::int64_t>> sorted(by.begin(), by.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    out += fmt::format("profile: heaviest Lua functions by {0} time (self ms, total ms; {1:.3f} ms of Lua sampled):\n",
                       title, Ms(sampled));
    for (std::size_t i = 0; i < sorted.size() && i < SummaryLimits::kFunctions; ++i) {
      const std::uint32_t id = sorted[i].first;
      // Indexing self adds a zero for a function that was never innermost, which is the figure to
      // print. This is why the maps are not const here.
      out += fmt::format("  {0:10.3f} {1:10.3f}  {2}\n", Ms(self[id]), Ms(total[id]), FrameLabel(data.frames[id]));
    }
  };
  list("self", self);
  list("total", total);
}

}  // namespace

// Returns a value that really occurs, without interpolation; the input must already be sorted in
// ascending order. With 4 values and q = 0.5 the rank is 2, the second smallest; with 10 values
// and q = 0.95, 9.5 rounds up to 10, the largest.
std::int64_t NearestRank(const std::vector<std::int64_t>& sorted, double q) {
  if (sorted.empty()) return 0;
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
  // Ranks count from 1, so the clamp keeps q = 0 on the first value and stops a rank past the end.
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

std::string ProfileSummary(const ProfileData& data, std::int64_t budgetNs) {
  std::string out;
  AppendFrameTimes(data, budgetNs, out);
  AppendPhases(data, out);
  AppendFunctions(data, out);
  return out;
}

}  // namespace GF::Diagnostics
