#pragma once
// Pictures in tests: reading a PNG's pixels and comparing a rendered frame with its reference under
// tests/fixtures/render. A mismatch writes the frame and a difference image (changed pixels in red over a
// faded copy) to the build's mismatch folder. GF_UPDATE_RENDER_REFERENCES=1 makes the frame the new
// reference instead, for when a change of the picture is meant.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gftest {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

struct Picture {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;  // rows from the top
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Fails the test (and answers an empty picture) for a file that does not load.
Picture LoadPicture(const std::filesystem::path& png);

// Each channel of each pixel within `tolerance` of the reference's; at most `strayPixels` beyond it
// (font hinting may move an edge pixel between machines).
void ExpectMatchesReference(const std::filesystem::path& actual, const std::string& referenceName, int tolerance = 8,
                            int strayPixels = 0);

// Channels within `tolerance`.
bool Near(Pixel actual, Pixel expected, int tolerance = 8);

}  // namespace gftest
