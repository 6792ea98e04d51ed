#include "render/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

namespace render {

void ThrowSdlError(const char* what) { throw RenderError(std::string(what) + ": " + SDL_GetError()); }

SdlContext::SdlContext(bool video) {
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
