// The host's whole hot update against curl on the same files, in two cases served on loopback: 1,000 files
// of 64 KiB and 20 files of 8 MiB. A third case updates one 8 MiB bundle with 1% of its bytes changed in
// four runs, once through its binary patch and once as the whole file; it prints the share of the file's
// bytes the patched update downloaded (goal <= 5%) and its time against the whole-file update (goal <= 1). The host runs GameVersion::Update from an empty writable copy (package
// list, remote list, comparison, downloads at most 5 at a time with their MD5 checks, the version file and
// the finish hook), stepping frames as fast as possible on the system clock like `gfhost run --unlimited`;
// `curl --parallel --parallel-max 5` fetches the same files in the same run. Prints the ratios; the
// frames an update took are the "frames" counter. Everything lives below the temporary folder: point
// TMPDIR at a tmpfs to keep the disk's write-back out of both sides' figures.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "common/ratio_reporter.h"
#include "hot_update/game_version.h"
#include "scenix/clock.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "shell/startup_seams.h"
#include "update_bench_fixture.h"

namespace {

namespace fs = std::filesystem;
using gfbench::UpdateBenchSet;

constexpr int kParallel = 5;  // the update flow's limit, given to curl as well
constexpr auto kGiveUpAfter = std::chrono::minutes(2);

enum class Case { SmallFiles, LargeFiles, Patched, PatchedWhole };

// The server and both file sets, made once for the whole run.
struct World {
  fs::path root = fs::temp_directory_path() / "gfhost-bench-hot-update";
  TestHttpServer server;
  UpdateBenchSet small{server, root / "server", root, "small", 1000, std::size_t{64} << 10};
  UpdateBenchSet large{server, root / "server", root, "large", 20, std::size_t{8} << 20};
  UpdateBenchSet patched{server, root / "server", root, "patched", 1, std::size_t{8} << 20,
                         UpdateBenchSet::Kind::Patched};

  World() { server.ServeDirectory((root / "server").string()); }
  ~World() { fs::remove_all(root); }

  UpdateBenchSet& Of(Case c) {
    switch (c) {
      case Case::SmallFiles: return small;
      case Case::LargeFiles: return large;
      case Case::Patched:
      case Case::PatchedWhole: break;
    }
    patched.ServePatches(c == Case::Patched);
    return patched;
  }

  // The bytes of the files the server answered with, from its `first` request on.
  std::int64_t ServedBytes(std::size_t first) const {
    const std::vector<TestHttpRequest> requests = server.Requests();
    std::int64_t bytes = 0;
    for (std::size_t i = first; i < requests.size(); ++i) {
      std::error_code error;
      const auto size = fs::file_size(root / "server" / requests[i].path.substr(1), error);
      if (!error) bytes += static_cast<std::int64_t>(size);
    }
    return bytes;
  }
};

// The bytes the patched update downloaded in its last run.
std::int64_t g_patchedServed = -1;

World& TheWorld() {
  static World world;
  return world;
}

void BM_HostUpdate(benchmark::State& state, Case which) {
  UpdateBenchSet& set = TheWorld().Of(which);
  bool finished = false;
  GF::Seams().finishHotUpdate = [&finished] { finished = true; };
  std::int64_t frames = 0;
  std::int64_t served = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::size_t firstRequest = TheWorld().server.Requests().size();
    scenix::Engine::ResetForTests();
    scenix::Engine::Get().SetClock(std::make_shared<scenix::SystemClock>());
    set.PrepareClient();
    finished = false;
    const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
    state.ResumeTiming();

    HotUpdate::GameVersion::Update(UpdateBenchSet::kTargetVersion, set.BaseAddress(), nullptr);
    while (!finished && std::chrono::steady_clock::now() < giveUp) {
      scenix::Engine::Get().Step();
      ++frames;
    }

    state.PauseTiming();
    const bool complete = finished && set.DownloadedFiles() == set.FileCount();
    served = TheWorld().ServedBytes(firstRequest);
    state.ResumeTiming();
    if (!complete) {
      state.SkipWithError("the update did not finish with every file in place");
      break;
    }
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["served_bytes"] = static_cast<double>(served);
  if (which == Case::Patched) g_patchedServed = served;
  state.SetBytesProcessed(state.iterations() * set.TotalBytes());
  GF::Seams().finishHotUpdate = nullptr;
  scenix::Engine::ResetForTests();
}

void BM_Curl(benchmark::State& state, Case which) {
  const UpdateBenchSet& set = TheWorld().Of(which);
  for (auto _ : state) {
    state.PauseTiming();
    set.EmptyCurlFolder();
    state.ResumeTiming();
    const bool fetched = set.FetchWithCurl(kParallel);
    state.PauseTiming();
    const bool complete = fetched && set.CurlFiles() == set.FileCount();
    state.ResumeTiming();
    if (!complete) {
      state.SkipWithError("curl did not fetch every file");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * set.TotalBytes());
}

#define GF_UPDATE_BENCH(fn, name, which)                                                     \
  BENCHMARK_CAPTURE(fn, name, which)                                                         \
      ->UseRealTime()                                                                        \
      ->Unit(benchmark::kMillisecond)                                                        \
      ->Iterations(1)                                                                        \
      ->Repetitions(9)                                                                       \
      ->ReportAggregatesOnly(true)
GF_UPDATE_BENCH(BM_HostUpdate, small_files, Case::SmallFiles);
GF_UPDATE_BENCH(BM_Curl, small_files, Case::SmallFiles);
GF_UPDATE_BENCH(BM_HostUpdate, large_files, Case::LargeFiles);
GF_UPDATE_BENCH(BM_Curl, large_files, Case::LargeFiles);
GF_UPDATE_BENCH(BM_HostUpdate, patched, Case::Patched);
GF_UPDATE_BENCH(BM_HostUpdate, patched_whole, Case::PatchedWhole);
GF_UPDATE_BENCH(BM_Curl, patched_whole, Case::PatchedWhole);

}  // namespace

int main(int argc, char** argv) {
  // The flow logs one info line per list entry and error lines per download; writing them to a terminal
  // is not what is measured.
  scenix::Log::SetConsoleOutput(false);
  gfbench::RatioReporter reporter;
  // The host's and curl's runs alternate, so a busy machine weighs on both alike.
  gfbench::RunInterleaved(argc, argv, reporter);
  reporter.PrintRatio("BM_HostUpdate/large_files", "BM_Curl/large_files", 1.2);
  reporter.PrintRatio("BM_HostUpdate/small_files", "BM_Curl/small_files", 1.2);
  reporter.PrintRatio("BM_HostUpdate/patched", "BM_HostUpdate/patched_whole", 1.0);
  reporter.PrintRatio("BM_HostUpdate/patched", "BM_Curl/patched_whole");
  if (g_patchedServed >= 0) {
    const double share = static_cast<double>(g_patchedServed) / static_cast<double>(TheWorld().patched.TotalBytes());
    std::printf("patched update: %lld bytes downloaded of the file's %lld = %.2f%%  (goal <= 5%%: %s)\n",
                static_cast<long long>(g_patchedServed), static_cast<long long>(TheWorld().patched.TotalBytes()),
                share * 100, share <= 0.05 ? "met" : "MISSED");
  }
  return 0;
}
