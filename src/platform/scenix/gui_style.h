#pragma once
// Styles of the immediate-mode overlay: how a box, button or label looks (background, text colour, font
// size, padding, margin, alignment). A style is a value: copying one (the engine's `new GUIStyle(other)`)
// gives an independent style that can be changed without touching the original.

#include <memory>
#include <string>
#include <string_view>

#include "scenix/color.h"
#include "scenix/text_anchor.h"
#include "scenix/texture2d.h"
#include "scenix/vector.h"

namespace scenix {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

struct GUIStyleState {
  std::shared_ptr<Texture2D> background;  // null: nothing drawn behind
  Color textColor = Color::white;
};

class GUIStyle {
 public:
  // The size of overlay text when a style leaves fontSize at 0.
  static constexpr int kDefaultFontSize = 12;

  std::string name;
  GUIStyleState normal;
  int fontSize = 0;
  RectOffset padding;
  RectOffset margin;
  TextAnchor alignment = TextAnchor::UpperLeft;

  int EffectiveFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
  // The size `text` takes in this style, padding included. Headless there are no font files to measure
  // with, so the overlay measures with fixed advances: half-width characters 0.55 em, wide (East Asian)
  // characters 1 em, lines 1.2 em high, rounded up to whole pixels.
  Vector2 CalcSize(std::string_view text) const;
};

// The overlay's built-in styles, found by name as in the engine: "box", "button" and "label".
class GUISkin {
 public:
  GUIStyle box;
  GUIStyle button;
  GUIStyle label;

  static GUISkin BuiltIn();
  // The style of that name; an unknown name logs a warning and answers an empty style.
  const GUIStyle& GetStyle(std::string_view name) const;
};

}  // namespace scenix
