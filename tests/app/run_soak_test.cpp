// The sample game, kept running with its input timelines, over 20,000 stepped frames: it must end
// cleanly (under ASan with leak checking, no leak) and its peak memory must stay where a run of 2,000
// frames leaves it. The sample normally quits after a few seconds; a copy is told to stay.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/scratch_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct SoakRun {
  int code = -1;
  long peakKb = 0;  // the run's own peak resident size
  std::string output;
};

// ASan keeps freed blocks aside (256 MB by default), which would read as growth; a small quarantine
// still finds a use after free.
std::vector<std::string> ChildEnvironment() {
  std::vector<std::string> variables;
  std::string asan = "ASAN_OPTIONS=quarantine_size_mb=16";
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string variable = *entry;
    if (variable.starts_with("ASAN_OPTIONS=")) {
      asan = variable + ":quarantine_size_mb=16";
    } else {
      variables.push_back(std::move(variable));
    }
  }
  variables.push_back(asan);
  return variables;
}

SoakRun RunFrames(const fs::path& game, const fs::path& scratch, int frames) {
  const fs::path output = scratch / ("out" + std::to_string(frames) + ".txt");
  std::vector<std::string> words{GF_GFHOST_BINARY, "run", game.string(), "--strict", "--step", "0.02", "--unlimited",
                                 "--frames", std::to_string(frames), "--data-dir",
                                 (scratch / ("data" + std::to_string(frames))).string()};
  std::vector<std::string> variables = ChildEnvironment();
  std::vector<char*> argv, envp;
  for (std::string& word : words) argv.push_back(word.data());
  for (std::string& variable : variables) envp.push_back(variable.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  SoakRun run;
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.peakKb = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ostringstream text;
  text << std::ifstream(output).rdbuf();
  run.output = text.str();
  return run;
}

TEST(RunSoakTest, TwentyThousandFramesOfTheSampleStayFlatAndLeakNothing) {
  gftest::ScratchDir scratch;
  const fs::path game = scratch.path() / "game";
  fs::copy(GF_SOURCE_DIR "/game", game, fs::copy_options::recursive);
  const fs::path settings = game / "Assets/Game/Scripts/LuaScripts/Shared/Data/settings.json";
  std::ostringstream text;
  text << std::ifstream(settings).rdbuf();
  std::string stay = text.str();
  const std::string key = "\"quitAfterSeconds\": ";
  const std::size_t at = stay.find(key);
  ASSERT_NE(at, std::string::npos) << "the sample's settings no longer say when it quits";
  const std::size_t value = at + key.size();
  stay.replace(value, stay.find_first_not_of("0123456789.", value) - value, "1000000");
  std::ofstream(settings) << stay;

  const SoakRun warm = RunFrames(game, scratch.path(), 2000);
  ASSERT_EQ(warm.code, 0) << warm.output;
  const SoakRun soak = RunFrames(game, scratch.path(), 20000);
  ASSERT_EQ(soak.code, 0) << soak.output;
  EXPECT_NE(soak.output.find("stopped after 20000 frames, 400.00 s of game time, 0 Lua error(s)"), std::string::npos)
      << soak.output;
  // The quarantine and the allocator's own caches may add a little; anything growing per frame adds far more.
  EXPECT_LE(soak.peakKb, warm.peakKb + 24 * 1024) << "peak " << warm.peakKb << " KB after 2,000 frames, "
                                                  << soak.peakKb << " KB after 20,000";
  std::cout << "[ soak     ] peak " << warm.peakKb / 1024 << " MB after 2,000 frames, " << soak.peakKb / 1024
            << " MB after 20,000\n";
}

}  // namespace
