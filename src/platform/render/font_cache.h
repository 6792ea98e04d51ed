#pragma once
// Open fonts by face and pixel size. A face is a font object's TrueType bytes, or DejaVu Sans from the
// system when no font is given (or a given one has no bytes). Text with characters the face lacks (Chinese
// in DejaVu Sans) is drawn in WenQuanYi Micro Hei (fonts-wqy-microhei) instead, when it is installed.
// Fonts are closed before the font library quits.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "scenix/asset_types.h"

typedef struct _TTF_Font TTF_Font;

namespace render {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kFallbackFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class FontCache {
 public:
  FontCache() = default;
  ~FontCache() { Clear(); }
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null only when neither the font nor the default face opens (logged once).
  TTF_Font* Get(const std::shared_ptr<scenix::Font>& font, int pixelSize);
  // The same, or the fallback face when the font lacks a character of `text` that the fallback has.
  TTF_Font* ForText(const std::shared_ptr<scenix::Font>& font, int pixelSize, const std::string& text);
  void Clear();

 private:
  TTF_Font* OpenDefault(int pixelSize);
  TTF_Font* OpenFallback(int pixelSize);

  std::map<std::pair<const void*, int>, std::pair<std::weak_ptr<scenix::Font>, TTF_Font*>> fonts_;
  std::map<int, TTF_Font*> defaults_;
  std::map<int, TTF_Font*> fallbacks_;
  bool default_missing_logged_ = false;
};

}  // namespace render
