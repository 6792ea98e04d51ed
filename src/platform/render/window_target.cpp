// A desktop window. Vsync paces the run while it is open; resizing changes the screen size scripts read,
// and closing the window quits the game as Application.Quit does.

#include <SDL.h>

#include <string>

#include "render/render_target.h"
#include "render/sdl_context.h"
#include "render/window_input.h"
#include "scenix/engine.h"
#include "scenix/screen.h"

namespace render {
namespace {

class WindowTarget final : public RenderTarget {
 public:
  WindowTarget(int width, int height, const std::string& title) {
    // Without a display SDL may fall back to drivers that show nothing; a window nobody sees is no window.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
      throw RenderError("no display (video driver '" + driver + "')");
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) ThrowSdlError("SDL_CreateWindow");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      SDL_DestroyWindow(window_);
      ThrowSdlError("SDL_CreateRenderer");
    }
    scenix::Screen::SetResolution(width, height);
    SDL_StartTextInput();  // typed text (input methods too) for the UI's text inputs
  }
  ~WindowTarget() override {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
  }

  SDL_Renderer* renderer() const override { return renderer_; }
  bool Wants(long) const override { return true; }
  long presented() const override { return presented_; }

  void Present(long) override {
    SDL_RenderPresent(renderer_);
    ++presented_;
  }

  void PumpEvents() override {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        scenix::Engine::Get().Quit();
      } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (event.window.data1 > 0 && event.window.data2 > 0) {
          scenix::Screen::SetResolution(event.window.data1, event.window.data2);
        }
      } else {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        input_.Post(event, height);
      }
    }
  }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  WindowInput input_;
  long presented_ = 0;
};

}  // namespace

std::unique_ptr<RenderTarget> OpenWindow(int width, int height, const std::string& title) {
  return std::make_unique<WindowTarget>(width, height, title);
}

}  // namespace render
