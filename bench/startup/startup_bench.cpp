// The whole-process time of starting a trivial game and running its first frame: `gfhost run --frames 1`
// of a one-line game, against `lua5.4 -e ''` (the floor: an interpreter that starts and ends) and LÖVE
// running one step of its loop with no window, graphics or audio. LÖVE is skipped, with a message, where
// it is not installed.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/child_process.h"
#include "common/ratio_reporter.h"

namespace {

namespace fs = std::filesystem;
using gfbench::FindProgram;
using gfbench::RunToEnd;

// The folders the runs start from: a game, its data folder and a LÖVE project.
struct Fixture {
  fs::path dir = fs::temp_directory_path() / fmt::format("gf_startup_bench.{0}", ::getpid());
  fs::path game = dir / "game";
  fs::path data = dir / "data";
  fs::path love = dir / "love";

  Fixture() {
    Write(game / "Assets/Game/Scripts/LuaScripts/Game/Bootstrap.lua", "function GlobalUpdate() end\n");
    Write(love / "conf.lua",
          "function love.conf(t)\n"
          "  t.window = nil\n"
          "  for _, name in ipairs({'window', 'graphics', 'audio', 'sound', 'joystick', 'video'}) do\n"
          "    t.modules[name] = false\n"
          "  end\n"
          "end\n");
    Write(love / "main.lua", "function love.update() love.event.quit() end\n");
  }
  ~Fixture() { fs::remove_all(dir); }

  static void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
};

Fixture& Folders() {
  static Fixture fixture;
  return fixture;
}

void TimeRuns(benchmark::State& state, const std::vector<std::string>& words) {
  for (auto _ : state) {
    if (!RunToEnd(words)) {
      state.SkipWithError(fmt::format("{0} did not run to a clean end", words[0]).c_str());
      break;
    }
  }
}

void BM_LuaEmpty(benchmark::State& state) { TimeRuns(state, {FindProgram("lua5.4"), "-e", ""}); }

void BM_GfhostFirstFrame(benchmark::State& state) {
  const Fixture& folders = Folders();
  TimeRuns(state, {GF_GFHOST_BINARY, "run", folders.game.string(), "--frames", "1", "--unlimited", "--data-dir",
                   folders.data.string()});
}

void BM_LoveHeadless(benchmark::State& state) { TimeRuns(state, {FindProgram("love"), Folders().love.string()}); }

void Register(const char* name, void (*function)(benchmark::State&)) {
  benchmark::RegisterBenchmark(name, function)
      ->UseRealTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(10)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (FindProgram("lua5.4").empty()) {
    std::printf("lua5.4 is not installed: no floor to measure against\n");
    return 1;
  }
  const bool haveLove = !FindProgram("love").empty();
  Folders();
  Register("BM_LuaEmpty", BM_LuaEmpty);
  Register("BM_GfhostFirstFrame", BM_GfhostFirstFrame);
  if (haveLove) {
    Register("BM_LoveHeadless", BM_LoveHeadless);
  } else {
    std::printf("love is not installed: the comparison with LÖVE's headless loop is skipped\n");
  }
  gfbench::RatioReporter reporter(gfbench::RatioReporter::Clock::Real);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nmedian wall-time ratio of whole processes (this run):\n");
  reporter.PrintRatio("BM_GfhostFirstFrame", "BM_LuaEmpty");
  if (haveLove) reporter.PrintRatio("BM_GfhostFirstFrame", "BM_LoveHeadless", 0.6);
  benchmark::Shutdown();
  return 0;
}
