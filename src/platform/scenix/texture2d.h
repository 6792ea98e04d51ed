#pragma once
// Textures made by code (overlay backgrounds, generated pictures). Pixels are set on the CPU copy and
// reach what is drawn only through Apply(), as on a GPU. RGBA32 keeps 8 bits per channel; RGBAFloat
// keeps the floats as given.

#include <memory>
#include <vector>

#include "scenix/color.h"
#include "scenix/object.h"

namespace scenix {

// The engine's values.
enum class TextureFormat { RGBA32 = 4, RGBAFloat = 20 };

class Texture2D final : public Object {
 public:
  // Sizes below 1 are raised as std::invalid_argument. Every pixel starts as Color::clear.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  bool mipChain() const { return mip_chain_; }

  // Coordinates outside the texture are ignored (set) or read as the nearest edge pixel (get).
  void SetPixel(int x, int y, const Color& color);
  Color GetPixel(int x, int y) const;
  // Makes the pixels set so far the ones that are drawn.
  void Apply();
  // What a drawer shows: the pixels as of the last Apply(), row by row from the bottom.
  const std::vector<Color>& appliedPixels() const { return applied_; }

 private:
  int width_;
  int height_;
  TextureFormat format_;
  bool mip_chain_;
  std::vector<Color> pixels_;
  std::vector<Color> applied_;
};

}  // namespace scenix
