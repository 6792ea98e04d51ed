#include "render/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

namespace render {

void ThrowSdlError(const char* what) { throw RenderError(std::string(what) + ": " + SDL_GetError()); }

SdlContext::SdlContext(bool video) {
  // Without a display SDL tries its video drivers one by one, and the Wayland one prints its own complaint
  // about XDG_RUNTIME_DIR before the host can say what is missing. A driver the user names is tried.
  if (video && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
    throw RenderError("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
  }
  OpenSdlLibraries();
  // SDL installs signal handlers of its own unless told not to; the run loop owns SIGINT and SIGTERM.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(video ? SDL_INIT_VIDEO : 0) != 0) ThrowSdlError("SDL_Init");
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    SDL_Quit();
    ThrowSdlError("IMG_Init");
  }
  if (TTF_Init() != 0) {
    IMG_Quit();
    SDL_Quit();
    ThrowSdlError("TTF_Init");
  }
}

SdlContext::~SdlContext() {
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

}  // namespace render
