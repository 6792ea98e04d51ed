#pragma once
// Console reporter that keeps each benchmark's median so a program can print ratios against the plain
// baseline it measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace gfbench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  enum class Clock { Real, Cpu };
  explicit RatioReporter(Clock clock = Clock::Real) : clock_(clock) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians_[run.run_name.function_name] =
            clock_ == Clock::Real ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // The median of `ours` over the median of `baseline`; negative when either did not run.
  double Ratio(const std::string& ours, const std::string& baseline) const {
    auto a = medians_.find(ours), b = medians_.find(baseline);
    if (a == medians_.end() || b == medians_.end() || b->second <= 0) return -1;
    return a->second / b->second;
  }

  // The median of a benchmark that ran; negative otherwise.
  double Median(const std::string& name) const {
    auto it = medians_.find(name);
    return it == medians_.end() ? -1 : it->second;
  }

  // A negative goal prints the ratio alone.
  void PrintRatio(const std::string& ours, const std::string& baseline, double goal = -1) const {
    double ratio = Ratio(ours, baseline);
    if (ratio < 0) return;
    std::printf("%-20s / %-20s = %.3f", ours.c_str(), baseline.c_str(), ratio);
    if (goal < 0) {
      std::printf("  (no goal)\n");
    } else {
      std::printf("  (goal <= %.2f: %s)\n", goal, ratio <= goal ? "met" : "MISSED");
    }
  }

 private:
  Clock clock_;
  std::map<std::string, double> medians_;
};

// Runs the benchmarks of the program with their repetitions interleaved, so that a busy machine weighs
// on ours and on the baseline alike.
inline void RunInterleaved(int argc, char** argv, RatioReporter& reporter) {
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}

}  // namespace gfbench
