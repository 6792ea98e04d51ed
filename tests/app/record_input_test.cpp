// `gfhost run --window --record-input` on a real window (Xvfb, driven by xdotool) under --step writes a
// timeline; replaying it headless with the same --step gives the game the same input in the same frames,
// so its log lines are the recorded run's. Skipped when Xvfb or xdotool is not installed.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "common/scratch_dir.h"
#include "common/virtual_display.h"
#include "gfhost_process.h"

namespace {

const std::string kRecordedGame = std::string(GF_FIXTURES_DIR) + "/app/recorded";

// The game's own lines ("input: frame 11: ..."), without the host's, which name folders and the window.
std::string InputLines(const std::string& output) {
  std::istringstream in(output);
  std::string lines;
  for (std::string line; std::getline(in, line);) {
    if (line.find("] input: frame ") != std::string::npos) lines += line + "\n";
  }
  return lines;
}

TEST(RecordInputTest, AWindowedSteppedRunRecordsATimelineThatReplaysHeadlessFrameForFrame) {
  if (!gftest::OnPath("Xvfb") || !gftest::OnPath("xdotool")) {
    GTEST_SKIP() << "Xvfb and xdotool (Debian xvfb, xdotool) drive the window of this test";
  }
  // The headless screen's size, so that the replay needs no scaling.
  gftest::VirtualDisplay display("1280x720x24");
  ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", display.display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  gftest::ScratchDir scratch;
  const std::string recording = scratch.Path("played.json");
  const std::string stepped = " --step 0.02 --frames 5000 --data-dir " + scratch.Path("data");

  // The X11 and D-Bus client libraries SDL loads for a window keep buffers past SDL_Quit (the window test
  // says the same): leak checks stay off for the windowed run under the sanitizers.
  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  const std::string restored = sanitizerOptions ? sanitizerOptions : "";
  setenv("ASAN_OPTIONS", (restored + (restored.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
  const pid_t played = gftest::SpawnGfhost(
      {"run", kRecordedGame, "--window", "--window-size", "1280x720", "--step", "0.02", "--frames", "5000", "--data-dir",
       scratch.Path("data"), "--record-input", recording},
      scratch.Path("played.txt"));
  setenv("ASAN_OPTIONS", restored.c_str(), 1);
  ASSERT_GT(played, 0);
  // SDL makes the window anew when it gives it a renderer; input sent before that lands on a window that
  // goes away. The game's first line comes from its first frame, after the window it keeps was shown.
  if (!gftest::WaitForOutput(played, scratch.Path("played.txt"), "] input: frame ")) {
    gftest::KillGfhost(played);
    FAIL() << "the windowed run never reached its first frame\n" << scratch.Read("played.txt");
  }
  // A click, a drag, a wheel notch and two keys; "q" ends the game.
  const std::string xdotool = "DISPLAY=" + display.display() + " xdotool ";
  const std::string window = "$(" + xdotool + "search --sync --onlyvisible --name gfhost | head -n 1)";
  const int driven = std::system(("W=" + window + " && " + xdotool + "windowfocus --sync $W && " + xdotool +
                                  "mousemove --window $W 100 200 click 1 && " + xdotool +
                                  "mousemove --window $W 300 250 mousedown 1 mousemove --window $W 360 270 mouseup 1 && " +
                                  xdotool + "click 4 key a key q")
                                     .c_str());
  int status = 0;
  if (driven != 0) gftest::KillGfhost(played);
  ASSERT_EQ(driven, 0) << "xdotool could not drive the window";
  ASSERT_EQ(waitpid(played, &status, 0), played);
  const std::string playedOutput = scratch.Read("played.txt");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << playedOutput;

  const std::string timeline = scratch.Read("played.json");
  EXPECT_NE(timeline.find("\"screen\": {\"width\":1280,\"height\":720}"), std::string::npos) << timeline;
  const std::string playedLines = InputLines(playedOutput);
  for (const char* seen : {"finger 0 phase 0 at 100.0, 519.0", "wheel 1.00", "key a down", "key q up"}) {
    EXPECT_NE(playedLines.find(seen), std::string::npos) << seen << "\n" << playedOutput;
  }

  std::filesystem::remove_all(scratch.Path("data"));
  unsetenv("DISPLAY");
  const gftest::GfhostOutcome replayed =
      gftest::RunGfhost("run " + kRecordedGame + stepped + " --unlimited --strict --input " + recording, scratch.Path("replayed.txt"));
  ASSERT_EQ(replayed.code, 0) << replayed.output;
  EXPECT_EQ(InputLines(replayed.output), playedLines);
}

}  // namespace
