// The frame of a trivial game as whole processes play it: `gfhost run --unlimited --frames F` of a game
// whose GlobalUpdate counts, against LÖVE running love.update that counts, with no window, graphics,
// audio or timer (the timer's sleep would be the whole of its frame). A frame's cost is the time of a
// run of F frames less that of a run of one, over F - 1; the runs alternate and each side keeps its
// median of three.

#include "trivial_game.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/child_process.h"

namespace {

namespace fs = std::filesystem;

constexpr long kFrames = 2'000'000;
constexpr double kGoal = 0.5;

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Seconds of one run to its end; negative when it failed.
double TimeRun(const std::vector<std::string>& words) {
  auto start = std::chrono::steady_clock::now();
  if (!gfbench::RunToEnd(words)) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

void PrintTrivialGameFrames() {
  const std::string love = gfbench::FindProgram("love");
  if (love.empty()) {
    std::printf("love is not installed: the trivial game's frame against LÖVE's headless loop is skipped\n");
    return;
  }
  const fs::path dir = fs::temp_directory_path() / fmt::format("gf_frame_loop_bench.{0}", ::getpid());
  WriteFile(dir / "game/Assets/Game/Scripts/LuaScripts/Game/Bootstrap.lua",
            "frames = 0\nfunction GlobalUpdate() frames = frames + 1 end\n");
  WriteFile(dir / "love/conf.lua",
            "function love.conf(t)\n"
            "  t.window = nil\n"
            "  for _, name in ipairs({'window', 'graphics', 'audio', 'sound', 'joystick', 'video', 'timer'}) do\n"
            "    t.modules[name] = false\n"
            "  end\n"
            "end\n");
  WriteFile(dir / "love/main.lua",
            "local frames, last = 0, 1\n"
            "function love.load(args) last = tonumber(args[1]) or 1 end\n"
            "function love.update() frames = frames + 1 if frames >= last then love.event.quit() end end\n");
  auto gfhost = [&](long frames) {
    return TimeRun({GF_GFHOST_BINARY, "run", (dir / "game").string(), "--unlimited", "--frames",
                    std::to_string(frames), "--data-dir", (dir / "data").string()});
  };
  auto loveRun = [&](long frames) { return TimeRun({love, (dir / "love").string(), std::to_string(frames)}); };

  std::vector<double> ours, theirs;
  for (int pair = 0; pair < 3; ++pair) {
    double oursOne = gfhost(1), oursMany = gfhost(kFrames), theirsOne = loveRun(1), theirsMany = loveRun(kFrames);
    if (oursOne < 0 || oursMany < 0 || theirsOne < 0 || theirsMany < 0) {
      std::printf("trivial game: a run did not end cleanly\n");
      fs::remove_all(dir);
      return;
    }
    ours.push_back((oursMany - oursOne) / (kFrames - 1) * 1e9);
    theirs.push_back((theirsMany - theirsOne) / (kFrames - 1) * 1e9);
  }
  fs::remove_all(dir);
  const double ratio = Median(ours) / Median(theirs);
  std::printf("trivial game frame: gfhost %.0f ns, LÖVE %.0f ns (%ld frames, 3 pairs): %.2fx (goal: %.2fx or less: %s)\n",
              Median(ours), Median(theirs), kFrames, ratio, kGoal, ratio <= kGoal ? "met" : "MISSED");
}
