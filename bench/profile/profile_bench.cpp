// What `--profile` costs a frame of the sample game: whole stepped runs of the sample (3 s of game time
// at 0.005 s a frame, 600 frames) with and without --profile, less a one-frame run of each, so that
// start-up is left out and what remains is the frames and the part of the profile's files they add.
// Each run counts the processor time gfhost used, its sampler thread's included: on a shared machine
// the wall time of a 60 ms run swings by more than the whole goal. Goal: at most 1.1x.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/child_process.h"
#include "common/ratio_reporter.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Scratch() {
  static const fs::path dir = fs::temp_directory_path() / fmt::format("gf_profile_bench.{0}", ::getpid());
  return dir;
}

// Starts gfhost with its output discarded and waits for it; false when it could not start or failed.
bool RunGfhost(std::vector<std::string> words, double& cpuSeconds) {
  words.insert(words.begin(), GF_GFHOST_BINARY);
  return gfbench::RunToEnd(words, &cpuSeconds);
}

void SampleRun(benchmark::State& state, long frames, bool profiled) {
  std::vector<std::string> words{"run",        GF_SAMPLE_GAME_DIR, "--step",     "0.005",
                                 "--unlimited", "--frames",         std::to_string(frames), "--data-dir",
                                 (Scratch() / "data").string()};
  if (profiled) words.insert(words.end(), {"--profile", (Scratch() / "profile.json").string()});
  for (auto _ : state) {
    double cpuSeconds = 0;
    if (!RunGfhost(words, cpuSeconds)) {
      state.SkipWithError("gfhost did not run the sample to a clean end");
      break;
    }
    state.SetIterationTime(cpuSeconds);
  }
}

void Register(const char* name, long frames, bool profiled) {
  benchmark::RegisterBenchmark(name, [=](benchmark::State& state) { SampleRun(state, frames, profiled); })
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->Repetitions(9)
      ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
  fs::create_directories(Scratch());
  Register("BM_SampleFrames", 600, false);
  Register("BM_SampleFramesProfiled", 600, true);
  Register("BM_SampleStart", 1, false);
  Register("BM_SampleStartProfiled", 1, true);
  gfbench::RatioReporter reporter(gfbench::RatioReporter::Clock::Real);
  gfbench::RunInterleaved(argc, argv, reporter);
  const double plain = reporter.Median("BM_SampleFrames") - reporter.Median("BM_SampleStart");
  const double profiled = reporter.Median("BM_SampleFramesProfiled") - reporter.Median("BM_SampleStartProfiled");
  if (plain > 0 && profiled > 0) {
    std::printf("\n599 frames of the sample, processor time: %.1f ms plain, %.1f ms profiled (%.3f ms and %.3f ms a frame)\n", plain,
                profiled, plain / 599, profiled / 599);
    std::printf("profiled frame / plain frame = %.3f  (goal <= 1.10: %s)\n", profiled / plain,
                profiled / plain <= 1.10 ? "met" : "MISSED");
  }
  fs::remove_all(Scratch());
  return 0;
}
