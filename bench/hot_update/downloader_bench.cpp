// The hot update's downloader against curl on the same files: 1,000 files of 64 KiB and 20 of 8 MiB served
// on loopback, the Downloader at most 5 at a time with frames stepped as fast as possible (like
// --unlimited), and `curl --parallel --parallel-max 5` fetching the same files in the same run. The
// downloader also checks each file's MD5 and moves it into place, which curl does not; that is part of
// what an update costs. Prints the ratio at the end.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/ratio_reporter.h"
#include "files/file_utils.h"
#include "files/res_path_mgr.h"
#include "hot_update/downloader.h"
#include "platform/scenix/web_request_test_server.h"
#include "scenix/application.h"
#include "scenix/clock.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "shell/co_util.h"

// Publishes one set of files on a local server and times two clients fetching all of it: the
// Downloader, driven by engine frames in this process, and curl, started as a child process. Both
// read the same file list and start each pass without their earlier output, which is deleted while
// the timing is paused. A pass that fails is reported as an error, so it does not count as a fast
// one. The environment declared here is handed on to curl.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using HotUpdate::FileVersion;

// One pass moves 1000 * 64 KiB + 20 * 8 MiB = 62.5 + 160 = 222.5 MiB, the figure both throughput
// rates rest on.
constexpr int kSmallFiles = 1000;
constexpr size_t kSmallSize = size_t{64} << 10;
constexpr int kLargeFiles = 20;
constexpr size_t kLargeSize = size_t{8} << 20;
constexpr int kParallel = 5;

// The published files, their server and a scratch folder, made once for every run.
struct Fixture {
  TestHttpServer server;
  std::vector<FileVersion> files;
  fs::path root = fs::temp_directory_path() / "gfhost-bench-hot-update";

  Fixture() {
    fs::remove_all(root);
    // Creating the game folder creates the root too, which the curl config file needs, as a file
    // stream makes no folders.
    fs::create_directories(root / "game");
    auto publish = [&](const std::string& name, size_t size, char fill) {
      std::string content(size, fill);
      // One byte in every 4096 varies with the file's index and the block: file 0 starts its
      // blocks with a, b, c, file 1 with b, c, d. The letters repeat after 26, so small files 0
      // and 26 have equal content and MD5, and their names keep the URLs apart.
      for (size_t i = 0; i < size; i += 4096) content[i] = static_cast<char>('a' + (files.size() + i / 4096) % 26);
      FileVersion file;
      file.Name = name;
      file.MD5 = GF::Utils::FileUtils::md5(content);
      file.Size = static_cast<std::int64_t>(size);
      file.Url = server.Url("/" + name + "." + file.MD5);
      // The content is moved away here, so its MD5 has to be taken before this line. The path must
      // equal the one in Url.
      server.Serve("/" + name + "." + file.MD5, std::move(content));
      files.push_back(file);
    };
    for (int i = 0; i < kSmallFiles; ++i) publish("small/s" + std::to_string(i) + ".bin", kSmallSize, 's');
    for (int i = 0; i < kLargeFiles; ++i) publish("large/l" + std::to_string(i) + ".bin", kLargeSize, 'l');
  }
  ~Fixture() { fs::remove_all(root); }
};

// Built on the first call, which both benchmarks make ahead of their timed loop.
Fixture& Files() {
  static Fixture fixture;
  return fixture;
}

void BM_DownloaderUpdate(benchmark::State& state) {
  Fixture& fixture = Files();
  scenix::Log::SetConsoleOutput(false);
  const fs::path data = fixture.root / "data";
  scenix::Application::Configure(scenix::Application::ForGame((fixture.root / "game").string(),
                                                              scenix::RuntimePlatform::LinuxPlayer, data.string()));
  ResPathMgr::ResetForTests();
  ResPathMgr::Instance();
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(data);
    fs::create_directories(data);
    scenix::Engine::ResetForTests();
    // Set after the reset, which brings in a manual clock. Nothing in this loop advances a clock
    // by hand, so time has to run by itself.
    scenix::Engine::Get().SetClock(std::make_shared<scenix::SystemClock>());
    auto downloader = std::make_shared<HotUpdate::Downloader>(kParallel, fixture.files, nullptr, "");
    auto ended = std::make_shared<bool>(false);
    // The lambda captures nothing and takes its pointers by value: parameters are copied into the
    // coroutine frame, while captures would stay in the lambda object, which is gone before later
    // steps resume.
    auto run = [](std::shared_ptr<HotUpdate::Downloader> d, std::shared_ptr<bool> done) -> scenix::Routine {
      auto batch = d->Start(false);
      while (batch.MoveNext()) co_yield batch.Current();
      *done = true;
    };
    state.ResumeTiming();
    GF::CoUtil::StartCoroutine(std::make_shared<scenix::Routine>(run(downloader, ended)));
    // Frames follow each other without a pause until the routine sets the flag, which happens only
    // after the whole batch has run out.
    while (!*ended) {
      scenix::Engine::Get().Step();
      ++frames;
    }
    if (downloader->FinishedCount != static_cast<int>(fixture.files.size())) {
      state.SkipWithError("the downloader did not fetch every file");
      break;
    }
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.SetBytesProcessed(state.iterations() * (kSmallFiles * kSmallSize + kLargeFiles * kLargeSize));
  scenix::Engine::ResetForTests();
}

// Returns curl's exit code, or -1 if it could not be started or was ended by a signal. The --fail
// option makes an HTTP error a non-zero code.
int RunCurl(const fs::path& config) {
  std::vector<std::string> args = {"curl",       "--silent",       "--no-progress-meter",     "--fail",
                                   "--parallel", "--parallel-max", std::to_string(kParallel), "--create-dirs",
                                   "--config",   config.string()};
  std::vector<char*> argv;
  // These pointers lead into the strings of args, which must not change until the spawn. The list
  // ends with a null pointer, as posix_spawnp requires.
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "curl", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_CurlParallel(benchmark::State& state) {
  Fixture& fixture = Files();
  const fs::path out = fixture.root / "curl";
  const fs::path config = fixture.root / "curl.cfg";
  {
    // The inner block closes the list before curl reads it. Each url line is followed by the
    // output line that belongs to it.
    std::ofstream list(config);
    for (const FileVersion& file : fixture.files) {
      list << "url = \"" << file.Url << "\"\noutput = \"" << (out / file.Name).string() << "\"\n";
    }
  }
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(out);
    state.ResumeTiming();
    if (RunCurl(config) != 0) {
      state.SkipWithError("curl failed");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * (kSmallFiles * kSmallSize + kLargeFiles * kLargeSize));
}

// Real time is needed because curl's work is done in a child process, whose CPU time would not be
// counted here.
#define GF_UPDATE_BENCH(fn) \
  BENCHMARK(fn)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)
GF_UPDATE_BENCH(BM_DownloaderUpdate);
GF_UPDATE_BENCH(BM_CurlParallel);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  gfbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Without a goal the ratio is printed alone: 1200 ms against 1000 ms gives 1.200.
  reporter.PrintRatio("BM_DownloaderUpdate", "BM_CurlParallel");
  benchmark::Shutdown();
  return 0;
}
