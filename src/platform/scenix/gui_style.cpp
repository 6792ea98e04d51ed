/*
 * Estimates how much room overlay text takes and supplies the built-in box, button and label
 * styles. CalcSize decodes UTF-8 one code point at a time, adds a narrow or wide advance for each,
 * and scales the result by the style's effective font size. The built-in styles leave fontSize at
 * 0, so they measure at the default size.
 */
#include "scenix/gui_style.h"

#include <algorithm>
#include <cmath>

#include "scenix/log.h"

namespace scenix {
namespace {

constexpr float kNarrowAdvance = 0.55f;
constexpr float kWideAdvance = 1.0f;
constexpr float kLineHeight = 1.2f;

// East Asian wide ranges (Hangul Jamo and up, leaving out the general punctuation blocks below U+2E80).
bool IsWide(char32_t c) { return c >= 0x1100 && (c < 0x2000 || c >= 0x2E80); }

// The code points of UTF-8 text; a malformed byte counts as one narrow character.
template <class F>
void ForEachCodePoint(std::string_view text, F visit) {
  // The lead byte gives the number of following bytes, and the mask keeps its payload bits. For E4
  // B8 AD, extra is 2 and the lead gives 4; six bits from each following byte make 0x138 and then
  // 0x4E2D. A stray continuation byte has extra 0 and is passed on as it is.
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // Keeps the loop below from reading past the end: a two-byte lead in the last position would
    // otherwise index text.size().
    if (i + static_cast<size_t>(extra) >= text.size()) extra = 0;  // cut short: count the byte alone
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    visit(c);
    i += static_cast<size_t>(extra) + 1;
  }
}

std::shared_ptr<Texture2D> SolidTexture(const Color& color) {
  auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32);
  texture->SetPixel(0, 0, color);
  texture->Apply();
  return texture;
}

}  // namespace

// At font size 12 with the built-in label padding, "ab\nabcd" has a widest line of 4 × 6.6 = 26.4,
// rounded to 27, plus 4, so 31 wide. Two lines take 28.8, rounded to 29, plus 6, so 35 high. Empty
// text still counts as one line.
Vector2 GUIStyle::CalcSize(std::string_view text) const {
  const float em = static_cast<float>(EffectiveFontSize());
  float width = 0.0f;
  float widest = 0.0f;
  int lines = 1;
  ForEachCodePoint(text, [&](char32_t c) {
    if (c == '\n') {
      widest = std::max(widest, width);
      width = 0.0f;
      ++lines;
      return;
    }
    width += em * (IsWide(c) ? kWideAdvance : kNarrowAdvance);
  });
  // The last line has no newline after it, so it is compared here.
  widest = std::max(widest, width);
  return {std::ceil(widest) + static_cast<float>(padding.horizontal()),
          std::ceil(em * kLineHeight * static_cast<float>(lines)) + static_cast<float>(padding.vertical())};
}

// RectOffset values run left, right, top, bottom, so the button gets 6 at the sides and 3 above
// and below. Copies of a style share its background texture through the pointer: assigning a new
// texture affects one copy, but painting into the existing one shows in all.
GUISkin GUISkin::BuiltIn() {
  GUISkin skin;
  skin.box.name = "box";
  skin.box.normal = {SolidTexture({0.1f, 0.1f, 0.1f, 0.8f}), {0.8f, 0.8f, 0.8f, 1.0f}};
  skin.box.padding = {4, 4, 4, 4};
  skin.box.margin = {4, 4, 4, 4};
  skin.box.alignment = TextAnchor::UpperCenter;

  skin.button.name = "button";
  skin.button.normal = {SolidTexture({0.3f, 0.3f, 0.3f, 1.0f}), {0.9f, 0.9f, 0.9f, 1.0f}};
  skin.button.padding = {6, 6, 3, 3};
  skin.button.margin = {4, 4, 4, 4};
  skin.button.alignment = TextAnchor::MiddleCenter;

  skin.label.name = "label";
  skin.label.normal = {nullptr, {0.9f, 0.9f, 0.9f, 1.0f}};
  skin.label.padding = {2, 2, 3, 3};
  skin.label.margin = {4, 4, 4, 4};
  skin.label.alignment = TextAnchor::UpperLeft;
  return skin;
}

const GUIStyle& GUISkin::GetStyle(std::string_view name) const {
  if (name == "box") return box;
  if (name == "button") return button;
  if (name == "label") return label;
  // Static because the method returns a reference, which must outlive the call. Matching is exact,
  // including case.
  static const GUIStyle none;
  Log::Warning("Unable to find style '{0}' in skin", name);
  return none;
}

}  // namespace scenix
