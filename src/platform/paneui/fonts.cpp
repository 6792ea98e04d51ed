/*
 * Keeps one process-wide map from font names to shared fonts, reached through FontManager's static
 * calls.
 */
#include "paneui/fonts.h"

#include <map>

namespace paneui {
namespace {

// Built on first use, so registration works even during static initialisation; std::less<> lets
// find take a string_view without making a string.
std::map<std::string, std::shared_ptr<DynamicFont>, std::less<>>& Registry() {
  static std::map<std::string, std::shared_ptr<DynamicFont>, std::less<>> fonts;
  return fonts;
}

}  // namespace

void FontManager::RegisterFont(const std::shared_ptr<DynamicFont>& font) {
  if (font) Registry()[font->name] = font;
}

std::shared_ptr<DynamicFont> FontManager::GetFont(std::string_view name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

void FontManager::Clear() { Registry().clear(); }

}  // namespace paneui
