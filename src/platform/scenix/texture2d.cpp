#include "scenix/texture2d.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace scenix {
namespace {

float ToByteChannel(float value) { return std::round(std::clamp(value, 0.0f, 1.0f) * 255.0f) / 255.0f; }

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain)
    : Object("Texture2D"), width_(width), height_(height), format_(format), mip_chain_(mipChain) {
  if (width < 1 || height < 1) throw std::invalid_argument("Texture2D: width and height must be at least 1");
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color::clear);
  applied_ = pixels_;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Color stored = color;
  if (format_ == TextureFormat::RGBA32) {
    stored = {ToByteChannel(color.r), ToByteChannel(color.g), ToByteChannel(color.b), ToByteChannel(color.a)};
  }
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = stored;
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::Apply() { applied_ = pixels_; }

}  // namespace scenix
