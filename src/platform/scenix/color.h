/*
 * Colour arithmetic works channel by channel, alpha included, and the operators do not clamp: red
 * plus red has an r of 2 and an alpha of 2. Callers that need 0..1 must clamp the result
 * themselves.
 */
#pragma once
// RGBA colours of four floats in 0..1; equal when equal as 4D vectors (the engine's rule).

#include "scenix/vector.h"

namespace scenix {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  // The default is transparent black, equal to clear, while the three-channel constructor below
  // gives an opaque colour.
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static const Color white, black, red, green, blue, yellow, cyan, magenta, gray, grey, clear;

  // t is clamped to 0..1, so the result does not overshoot either end: black to white at 0.25
  // gives 0.25 in r, g and b, with alpha still 1.
  static constexpr Color Lerp(const Color& from, const Color& to, float t) {
    const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return from + (to - from) * c;
  }
  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  constexpr bool operator==(const Color& o) const { return ToVector4() == o.ToVector4(); }
};

// Defined after the class because Color is incomplete inside its own body.
inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::red{1, 0, 0, 1},
    Color::green{0, 1, 0, 1}, Color::blue{0, 0, 1, 1}, Color::yellow{1, 0.92156863f, 0.015686275f, 1},
    Color::cyan{0, 1, 1, 1}, Color::magenta{1, 0, 1, 1}, Color::gray{0.5f, 0.5f, 0.5f, 1},
    Color::grey{0.5f, 0.5f, 0.5f, 1}, Color::clear{0, 0, 0, 0};

}  // namespace scenix
