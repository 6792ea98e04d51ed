// The real gfhost in a real window (Xvfb), clicked with xdotool as a player clicks: the click reaches the
// button's onClick in the fixture game tests/fixtures/ui_clicks. Skipped without Xvfb or xdotool.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "app/gfhost_process.h"
#include "common/scratch_dir.h"
#include "common/virtual_display.h"

namespace {

std::string Contents(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

TEST(WindowClick, AnXdotoolClickOnTheButtonReachesItsOnClick) {
  if (!gftest::OnPath("Xvfb") || !gftest::OnPath("xdotool"))
    GTEST_SKIP() << "Xvfb or xdotool is not installed (Debian xvfb, xdotool)";
  gftest::VirtualDisplay display;
  ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", display.display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  gftest::ScratchDir scratch;
  const auto log = scratch.path() / "run.log";
  const pid_t gfhost = gftest::SpawnGfhost({"run", GF_FIXTURES_DIR "/ui_clicks", "--window", "--window-size",
                                            "640x360", "--seconds", "30", "--data-dir", scratch.Path("data")},
                                           log);
  ASSERT_GT(gfhost, 0);
  // Button A spans root (20, 20)-(140, 60): on the 640 x 360 window, (11, 11)-(79, 34).
  const std::string click =
      "xdotool search --sync --name 'gfhost - ui_clicks' mousemove --window %1 45 22 sleep 0.2 click 1 >/dev/null 2>&1";
  const bool clicked = std::system(("timeout 20 " + click).c_str()) == 0;
  bool heard = false;
  for (int wait = 0; wait < 100 && clicked && !heard; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    heard = Contents(log).find("clicks: A 1") != std::string::npos;
  }
  gftest::KillGfhost(gfhost);
  EXPECT_TRUE(clicked) << "xdotool found no window\n" << Contents(log);
  EXPECT_TRUE(heard) << Contents(log);
}

}  // namespace
