/*
 * Opens each face once per pixel size and hands the same open font out again. Get looks after the
 * fonts made from a font object's bytes and turns to OpenDefault when there is none to use.
 */
#include "render/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "scenix/log.h"

namespace render {

TTF_Font* FontCache::OpenDefault(int pixelSize) {
  auto it = defaults_.find(pixelSize);
  if (it != defaults_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont(kDefaultFontPath, pixelSize);
  if (!opened && !default_missing_logged_) {
    default_missing_logged_ = true;
    scenix::Log::Error("render: the default font {0} does not open (fonts-dejavu-core): {1}", kDefaultFontPath,
                       SDL_GetError());
  }
  // A failure is stored as null, so a size that did not open is not tried again until Clear.
  defaults_[pixelSize] = opened;
  return opened;
}

TTF_Font* FontCache::Get(const std::shared_ptr<scenix::Font>& font, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (!font || font->IsDestroyed() || font->data.empty()) return OpenDefault(pixelSize);
  const auto key = std::make_pair(static_cast<const void*>(font.get()), pixelSize);
  auto it = fonts_.find(key);
  // The address alone is no proof of identity, since a new font can take a freed one's place; the
  // weak pointer tells them apart.
  if (it != fonts_.end() && !it->second.first.expired()) return it->second.second ? it->second.second : OpenDefault(pixelSize);
  if (it != fonts_.end() && it->second.second) TTF_CloseFont(it->second.second);
  // The bytes are read in place, not copied. The 1 passed below makes SDL_ttf close the stream
  // with the font.
  SDL_RWops* bytes = SDL_RWFromConstMem(font->data.data(), static_cast<int>(font->data.size()));
  TTF_Font* opened = bytes ? TTF_OpenFontRW(bytes, 1, pixelSize) : nullptr;
  if (!opened) scenix::Log::Error("render: font {0} does not open: {1}", font->name(), SDL_GetError());
  fonts_[key] = {font, opened};
  return opened ? opened : OpenDefault(pixelSize);
}

void FontCache::Clear() {
  for (auto& [key, entry] : fonts_) {
    if (entry.second) TTF_CloseFont(entry.second);
  }
  fonts_.clear();
  for (auto& [size, font] : defaults_) {
    if (font) TTF_CloseFont(font);
  }
  defaults_.clear();
}

}  // namespace render
