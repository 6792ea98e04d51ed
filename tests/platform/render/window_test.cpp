// A real window on an X server of the test's own (Xvfb): mouse events fed through SDL become a tap
// that reaches the gesture listener, and frames are presented. Skipped when Xvfb is not installed.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "common/virtual_display.h"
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

namespace {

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
  if (!gftest::OnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed (Debian xvfb); the window test needs it";
  gftest::VirtualDisplay display;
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
