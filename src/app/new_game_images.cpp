/*
 * Draws the two template pictures pixel by pixel and returns each as the bytes of a complete PNG.
 * A picture function makes a canvas, which starts fully transparent, passes Fill a painter that
 * colours the pixels, and then has Png pack the result with zlib.
 */
#include "app/new_game_images.h"

#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace gfapp {
namespace {

struct Rgba {
  std::uint8_t r, g, b, a;
};

class NewGameCanvas {
 public:
  NewGameCanvas(int width, int height) : width_(width), height_(height), pixels_(width * height, Rgba{0, 0, 0, 0}) {}

  // The painter gets each pixel by reference, so one it leaves alone keeps its present colour.
  template <class Paint>
  void Fill(Paint paint) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) paint(x, y, pixels_[y * width_ + x]);
  }

  // An 8-bit RGBA PNG, rows from the top, no filtering.
  std::string Png() const {
    std::vector<unsigned char> raw;
    // Each row takes four bytes a pixel and one filter byte: 64 x 32 pixels need 257 * 32 = 8224
    // bytes.
    raw.reserve(static_cast<std::size_t>((width_ * 4 + 1) * height_));
    for (int y = 0; y < height_; ++y) {
      // PNG expects a filter type before every row; 0 means the bytes are stored as they are.
      raw.push_back(0);
      for (int x = 0; x < width_; ++x) {
        const Rgba& p = pixels_[y * width_ + x];
        raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
      }
    }
    // Goes in as the buffer's capacity and comes back as the packed length, hence the resize after
    // the call.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);

    std::string header;
    AppendBigEndian(header, static_cast<std::uint32_t>(width_));
    AppendBigEndian(header, static_cast<std::uint32_t>(height_));
    header += std::string{8, 6, 0, 0, 0};  // depth 8, RGBA, deflate, no filter method, not interlaced
    std::string png = "\x89PNG\r\n\x1a\n";
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", packed);
    AppendChunk(png, "IEND", "");
    return png;
  }

 private:
  static void AppendBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
  }
  // The length counts the data alone, while the checksum covers the kind and the data. For IEND
  // the length is 0 and the checksum is that of its four letters.
  static void AppendChunk(std::string& png, const char* kind, const std::string& data) {
    AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(kind) + data;
    png += body;
    AppendBigEndian(png, static_cast<std::uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
  }

  int width_, height_;
  std::vector<Rgba> pixels_;
};

// Whether (x, y) lies inside a five-pointed star of outer radius r centred at (cx, cy), point up.
bool InsideStar(float x, float y, float cx, float cy, float r) {
  constexpr int kCorners = 10;
  constexpr float kPi = 3.14159265f;
  std::array<float, kCorners> px{}, py{};
  for (int i = 0; i < kCorners; ++i) {
    const float reach = i % 2 == 0 ? r : r * 0.42f;
    // Corners are 36 degrees apart, tips at even i and notches at odd. Rows grow downwards, so
    // starting at -90 degrees puts the first tip on top: for r = 24 and cy = 33 it is at y = 9.
    const float angle = -kPi / 2 + static_cast<float>(i) * kPi / 5;
    px[i] = cx + reach * std::cos(angle);
    py[i] = cy + reach * std::sin(angle);
  }
  bool inside = false;  // even-odd rule
  for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
    // Counts the edges to the right of the point. The first test passes only when the edge's ends
    // lie on different sides of y, so the division never meets a level edge.
    if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
  }
  return inside;
}

}  // namespace

std::string NewGameStarPage() {
  NewGameCanvas page(64, 64);
  page.Fill([](int x, int y, Rgba& p) {
    const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
    // The smaller star must be tested first: it lies within the larger one, which would otherwise
    // paint over it and leave no rim.
    if (InsideStar(fx, fy, 32, 33, 24)) p = {255, 214, 60, 255};
    else if (InsideStar(fx, fy, 32, 33, 30)) p = {200, 110, 20, 255};  // the rim
  });
  return page.Png();
}

std::string NewGamePanel() {
  NewGameCanvas panel(64, 32);
  panel.Fill([](int x, int y, Rgba& p) {
    // 63 and 31 are the last column and row of the 64 x 32 canvas and must change with its size.
    const bool rim = x == 0 || y == 0 || x == 63 || y == 31;
    p = rim ? Rgba{120, 150, 210, 255} : Rgba{24, 34, 62, 235};
  });
  return panel.Png();
}

}  // namespace gfapp
