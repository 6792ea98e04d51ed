// The SDL functions the drawer calls, opened from SDL's libraries when the drawer first needs them. SDL,
// SDL_image and SDL_ttf pull in the X11, Wayland, audio, image and font stacks, whose mapping and
// relocation would otherwise be paid by every headless run at start. Each definition has the name and type
// of SDL's own declaration (the compiler checks them against SDL's headers) and forwards to it.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "render/sdl_context.h"
#include "scenix/shared_library.h"

namespace {

// The SDL library as one object for the whole process, built on the first call; a function-local
// static is initialised once even when threads race for it. OpenSdlLibraries and the SDL_ entries
// below reach it through this function, so what the first opens is what the others look their
// functions up in.
scenix::SharedLibrary& Sdl() {
  // The name ends in the ABI number, which is how the runtime package installs the library; the
  // plain .so name usually comes only with the development package.
  static scenix::SharedLibrary library("libSDL2-2.0.so.0");
  return library;
}

// The same arrangement for SDL_image, kept apart because a function is looked up in the library
// its entry names; the IMG_ entries use this one.
scenix::SharedLibrary& SdlImage() {
  static scenix::SharedLibrary library("libSDL2_image-2.0.so.0");
  return library;
}

// SDL_ttf's library, used by the TTF_ entries.
scenix::SharedLibrary& SdlTtf() {
  static scenix::SharedLibrary library("libSDL2_ttf-2.0.so.0");
  return library;
}

}  // namespace

// Defines one forwarding function. `parameters` and `arguments` arrive with their own parentheses,
// so their commas do not split the macro's arguments, and a function taking nothing passes ()
// twice. The name serves twice: &name gives the import its function type, #name the symbol to look
// up. SDL_GetWindowSize, for example, becomes a function whose body is return
// scenix::ImportedFunction<&SDL_GetWindowSize>(Sdl(), "SDL_GetWindowSize") (window, w, h).
// Returning a void call from a void function is legal C++, so one form fits every entry.
#define GF_SDL_IMPORT(library, result, name, parameters, arguments) \
  extern "C" result name parameters { return scenix::ImportedFunction<&name>(library(), #name) arguments; }

// An SDL function newly called by the drawer needs an entry here, under the library that exports
// it; those SDL's headers define inline, such as SDL_RectEquals, need none. The compiler catches a
// wrong type but not two arguments of one type in the wrong order, such as w and h, so keep both
// lists in step. Results pass through unchanged, and callers test them as SDL documents.
GF_SDL_IMPORT(Sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
              (Uint32 flags, int width, int height, int depth, Uint32 format), (flags, width, height, depth, format))
GF_SDL_IMPORT(Sdl, SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
              (window, index, flags))
GF_SDL_IMPORT(Sdl, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface))
GF_SDL_IMPORT(Sdl, SDL_Texture*, SDL_CreateTextureFromSurface, (SDL_Renderer * renderer, SDL_Surface* surface),
              (renderer, surface))
GF_SDL_IMPORT(Sdl, SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
              (title, x, y, w, h, flags))
GF_SDL_IMPORT(Sdl, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
GF_SDL_IMPORT(Sdl, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
GF_SDL_IMPORT(Sdl, void, SDL_DestroyWindow, (SDL_Window * window), (window))
GF_SDL_IMPORT(Sdl, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
GF_SDL_IMPORT(Sdl, const char*, SDL_GetCurrentVideoDriver, (), ())
GF_SDL_IMPORT(Sdl, const char*, SDL_GetError, (), ())
GF_SDL_IMPORT(Sdl, const char*, SDL_GetKeyName, (SDL_Keycode key), (key))
GF_SDL_IMPORT(Sdl, SDL_Keymod, SDL_GetModState, (), ())
GF_SDL_IMPORT(Sdl, int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h))
GF_SDL_IMPORT(Sdl, void, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
GF_SDL_IMPORT(Sdl, int, SDL_Init, (Uint32 flags), (flags))
GF_SDL_IMPORT(Sdl, int, SDL_PollEvent, (SDL_Event * event), (event))
GF_SDL_IMPORT(Sdl, void, SDL_Quit, (), ())
GF_SDL_IMPORT(Sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size))
GF_SDL_IMPORT(Sdl, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
GF_SDL_IMPORT(Sdl, int, SDL_RenderCopyExF,
              (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* target,
               double angle, const SDL_FPoint* center, SDL_RendererFlip flip),
              (renderer, texture, source, target, angle, center, flip))
GF_SDL_IMPORT(Sdl, int, SDL_RenderCopyF,
              (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* target),
              (renderer, texture, source, target))
GF_SDL_IMPORT(Sdl, int, SDL_RenderDrawRectF, (SDL_Renderer * renderer, const SDL_FRect* rect), (renderer, rect))
GF_SDL_IMPORT(Sdl, int, SDL_RenderFillRectF, (SDL_Renderer * renderer, const SDL_FRect* rect), (renderer, rect))
GF_SDL_IMPORT(Sdl, int, SDL_RenderGeometry,
              (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
               const int* indices, int indexCount),
              (renderer, texture, vertices, vertexCount, indices, indexCount))
GF_SDL_IMPORT(Sdl, void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
GF_SDL_IMPORT(Sdl, int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect))
GF_SDL_IMPORT(Sdl, SDL_bool, SDL_SetHint, (const char* name, const char* value), (name, value))
GF_SDL_IMPORT(Sdl, int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode), (renderer, mode))
GF_SDL_IMPORT(Sdl, int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
              (renderer, r, g, b, a))
GF_SDL_IMPORT(Sdl, int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), (texture, alpha))
GF_SDL_IMPORT(Sdl, int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode), (texture, mode))
GF_SDL_IMPORT(Sdl, int, SDL_SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b),
              (texture, r, g, b))
GF_SDL_IMPORT(Sdl, void, SDL_StartTextInput, (), ())

GF_SDL_IMPORT(SdlImage, int, IMG_Init, (int flags), (flags))
GF_SDL_IMPORT(SdlImage, SDL_Texture*, IMG_LoadTexture_RW, (SDL_Renderer * renderer, SDL_RWops* source, int freeSource),
              (renderer, source, freeSource))
GF_SDL_IMPORT(SdlImage, void, IMG_Quit, (), ())
GF_SDL_IMPORT(SdlImage, int, IMG_SavePNG, (SDL_Surface * surface, const char* file), (surface, file))

GF_SDL_IMPORT(SdlTtf, void, TTF_CloseFont, (TTF_Font * font), (font))
GF_SDL_IMPORT(SdlTtf, int, TTF_FontLineSkip, (const TTF_Font* font), (font))
GF_SDL_IMPORT(SdlTtf, int, TTF_GlyphIsProvided32, (TTF_Font * font, Uint32 ch), (font, ch))
GF_SDL_IMPORT(SdlTtf, int, TTF_Init, (), ())
GF_SDL_IMPORT(SdlTtf, TTF_Font*, TTF_OpenFont, (const char* file, int size), (file, size))
GF_SDL_IMPORT(SdlTtf, TTF_Font*, TTF_OpenFontRW, (SDL_RWops * source, int freeSource, int size),
              (source, freeSource, size))
GF_SDL_IMPORT(SdlTtf, void, TTF_Quit, (), ())
GF_SDL_IMPORT(SdlTtf, SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font * font, const char* text, SDL_Color colour),
              (font, text, colour))
GF_SDL_IMPORT(SdlTtf, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h), (font, text, w, h))

namespace render {

// SdlContext calls this before its first SDL call, so a library that cannot be opened shows up
// here, where it can be reported as a RenderError, and not in the middle of drawing.
void OpenSdlLibraries() {
  try {
    // SDL goes first because the other two are built on it. The first failure ends the sequence,
    // and nothing here closes what was already opened.
    Sdl().Open();
    SdlImage().Open();
    SdlTtf().Open();
  } catch (const scenix::SharedLibraryError& e) {
    // The new exception copies the message, so the text outlives e. Exceptions of other types pass
    // through untranslated.
    throw RenderError(e.what());
  }
}

}  // namespace render
