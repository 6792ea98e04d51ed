#pragma once
// Fonts the UI draws text with, registered by name. A dynamic font is a named slot that receives a
// font asset (TrueType bytes) once one loads.

#include <memory>
#include <string>
#include <string_view>

#include "scenix/asset_types.h"

namespace paneui {

// The name text uses when nothing else is registered.
inline constexpr std::string_view kDefaultFontName = "Arial";

class DynamicFont {
 public:
  std::string name;
  std::shared_ptr<scenix::Font> nativeFont;
  bool HasFont() const { return nativeFont != nullptr; }
};

class FontManager {
 public:
  // Registers under the font's name, replacing an earlier font of that name. A null font is ignored.
  static void RegisterFont(const std::shared_ptr<DynamicFont>& font);
  static std::shared_ptr<DynamicFont> GetFont(std::string_view name);
  static void Clear();
};

}  // namespace paneui
