/*
 * Opens fonts on demand and keeps them open for reuse, in separate maps for given fonts, the
 * default face and the fallback face. Get looks up a given font and drops to the default when it
 * is unusable; ForText starts from that result and scans the text to decide whether the fallback
 * should replace it. Failed opens are stored as null too, so they are not retried on every call.
 */
#include "render/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "scenix/log.h"

namespace render {
namespace {

// The code points of UTF-8 text (a malformed byte counts as itself).
template <class Visit>
bool AnyCodePoint(const std::string& text, Visit&& visit) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The shift leaves the payload bits of the lead byte: for C3 A9 the length is 2, the mask
    // 0x1F, the lead gives 3, and (3 << 6) | 0x29 is 0xE9.
    Uint32 point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3F);
    i += static_cast<std::size_t>(length);
    if (visit(point)) return true;
  }
  return false;
}

}  // namespace

TTF_Font* FontCache::OpenDefault(int pixelSize) {
  auto it = defaults_.find(pixelSize);
  if (it != defaults_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont(kDefaultFontPath, pixelSize);
  if (!opened && !default_missing_logged_) {
    default_missing_logged_ = true;
    scenix::Log::Error("render: the default font {0} does not open (fonts-dejavu-core): {1}", kDefaultFontPath,
                       SDL_GetError());
  }
  defaults_[pixelSize] = opened;
  return opened;
}

TTF_Font* FontCache::Get(const std::shared_ptr<scenix::Font>& font, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 512);
  if (!font || font->IsDestroyed() || font->data.empty()) return OpenDefault(pixelSize);
  const auto key = std::make_pair(static_cast<const void*>(font.get()), pixelSize);
  auto it = fonts_.find(key);
  // The key is only an address, which a later font may reuse; an expired weak pointer shows that
  // the entry belonged to an earlier one.
  if (it != fonts_.end() && !it->second.first.expired()) return it->second.second ? it->second.second : OpenDefault(pixelSize);
  if (it != fonts_.end() && it->second.second) TTF_CloseFont(it->second.second);
  SDL_RWops* bytes = SDL_RWFromConstMem(font->data.data(), static_cast<int>(font->data.size()));
  // The 1 hands the stream to the font library to close. The stream reads font->data in place, so
  // those bytes must stay put while the face is in use.
  TTF_Font* opened = bytes ? TTF_OpenFontRW(bytes, 1, pixelSize) : nullptr;
  if (!opened) scenix::Log::Error("render: font {0} does not open: {1}", font->name(), SDL_GetError());
  fonts_[key] = {font, opened};
  return opened ? opened : OpenDefault(pixelSize);
}

TTF_Font* FontCache::OpenFallback(int pixelSize) {
  auto it = fallbacks_.find(pixelSize);
  if (it != fallbacks_.end()) return it->second;
  return fallbacks_[pixelSize] = TTF_OpenFont(kFallbackFontPath, pixelSize);  // null when not installed
}

TTF_Font* FontCache::ForText(const std::shared_ptr<scenix::Font>& font, int pixelSize, const std::string& text) {
  TTF_Font* chosen = Get(font, pixelSize);
  if (!chosen) return nullptr;
  // ASCII is taken as present without asking. One lacking character moves the whole string to the
  // fallback, so a string is never split between faces.
  const bool lacking =
      AnyCodePoint(text, [&](Uint32 point) { return point > 0x7F && !TTF_GlyphIsProvided32(chosen, point); });
  if (!lacking) return chosen;
  TTF_Font* fallback = OpenFallback(std::clamp(pixelSize, 1, 512));
  return fallback ? fallback : chosen;
}

void FontCache::Clear() {
  for (auto& [key, entry] : fonts_) {
    if (entry.second) TTF_CloseFont(entry.second);
  }
  // Emptying each map after closing its fonts keeps a second Clear from closing them twice.
  fonts_.clear();
  for (auto& [size, font] : defaults_) {
    if (font) TTF_CloseFont(font);
  }
  defaults_.clear();
  for (auto& [size, font] : fallbacks_) {
    if (font) TTF_CloseFont(font);
  }
  fallbacks_.clear();
}

}  // namespace render
