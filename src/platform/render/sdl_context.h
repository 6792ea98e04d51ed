#pragma once
// SDL and its image and font libraries for as long as a drawer lives: initialised in order, quit in
// reverse. Everything made from them (windows, renderers, textures, fonts) must be gone first.

#include <stdexcept>

namespace render {

// An SDL call that failed; the message carries SDL's own error text.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws RenderError "<what>: <SDL_GetError()>".
[[noreturn]] void ThrowSdlError(const char* what);

// Opens SDL and its image and font libraries, which the process does not load at start; throws
// RenderError naming the one that cannot be opened.
void OpenSdlLibraries();

class SdlContext {
 public:
  // With `video`, the video subsystem (a window and its events); without, only what a software
  // renderer drawing into memory needs.
  explicit SdlContext(bool video);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;
};

}  // namespace render
