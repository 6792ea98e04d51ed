#pragma once
// Open fonts by face and pixel size. A face is a font object's TrueType bytes, or DejaVu Sans from the
// system when no font is given (or a given one has no bytes). Fonts are closed before the font library quits.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "scenix/asset_types.h"

typedef struct _TTF_Font TTF_Font;

namespace render {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontCache {
 public:
  FontCache() = default;
  ~FontCache() { Clear(); }
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Null only when neither the font nor the default face opens (logged once).
  TTF_Font* Get(const std::shared_ptr<scenix::Font>& font, int pixelSize);
  void Clear();

 private:
  TTF_Font* OpenDefault(int pixelSize);

  std::map<std::pair<const void*, int>, std::pair<std::weak_ptr<scenix::Font>, TTF_Font*>> fonts_;
  std::map<int, TTF_Font*> defaults_;
  bool default_missing_logged_ = false;
};

}  // namespace render
