// A real window on an X server of the test's own (Xvfb): mouse events fed through SDL become a tap
// that reaches the gesture listener, and frames are presented. Skipped when Xvfb is not installed.

#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "input/gesture_listener.h"
#include "render/render_service.h"
#include "scenix/engine.h"
#include "scenix/log.h"
#include "scenix/screen.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The X11 client libraries SDL loads keep a buffer past SDL_Quit, in a module already unloaded.
using DriverAllocations = __lsan::ScopedDisabler;
#else
struct DriverAllocations {
  DriverAllocations() {}  // user-provided, so an unused one is no warning
};
#endif

extern char** environ;

namespace {

bool OnPath(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Xvfb on a display number it picks itself (-displayfd), stopped with the test.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> words{"Xvfb", "-displayfd", fd, "-screen", "0", "640x480x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    close(fds[1]);
    // Xvfb writes the display number once it accepts connections.
    char number[16] = {};
    const ssize_t got = pid_ > 0 ? read(fds[0], number, sizeof number - 1) : -1;
    close(fds[0]);
    if (got > 0) display_ = ":" + std::string(number, static_cast<std::size_t>(got - (number[got - 1] == '\n' ? 1 : 0)));
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
  }
  SDL_PushEvent(&event);
}

TEST(WindowTest, AClickInTheWindowIsATapForTheGestureListenerAndFramesArePresented) {
  if (!OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (Debian xvfb); the window test needs it";
  VirtualDisplay display;
  ASSERT_FALSE(display.display().empty()) << "Xvfb did not start";
  setenv("DISPLAY", display.display().c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);

  scenix::Log::SetConsoleOutput(false);
  auto clock = scenix::Engine::ResetForTests();
  int taps = 0;
  float tapX = -1, tapY = -1;
  int key = 0;
  GF::Input::GestureListener::Inst()->OnSimpleTapEvent.Add(
      [&](float x, float y) {
        ++taps;
        tapX = x;
        tapY = y;
      },
      &key);
  {
    const DriverAllocations ignored;
    render::DrawerSettings settings;
    settings.window = true;
    settings.width = 320;
    settings.height = 240;
    render::RenderService service(settings);
    EXPECT_EQ(scenix::Screen::width(), 320);
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        clock->Advance(0.02);
        scenix::Engine::Get().Step();
      }
    };
    frames(2);
    PushMouse(SDL_MOUSEMOTION, 100, 40);
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 40);
    frames(3);
    PushMouse(SDL_MOUSEBUTTONUP, 100, 40);
    frames(30);
    EXPECT_GE(service.drawer().presented(), 35);
  }
  GF::Input::GestureListener::Destroy();
  scenix::Engine::ResetForTests();
  scenix::Screen::ResetForTests();
  EXPECT_EQ(taps, 1);
  // Screen points count from the bottom-left corner: window row 40 of 240 is 199 from the bottom.
  EXPECT_FLOAT_EQ(tapX, 100);
  EXPECT_FLOAT_EQ(tapY, 199);
}

}  // namespace
