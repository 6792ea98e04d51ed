/*
 * Loads PNG files into plain RGBA pixel arrays and compares a rendered frame with a stored
 * reference. A comparison loads both files, requires equal sizes, counts the pixels beyond the
 * tolerance and writes two pictures for a person to look at when there are too many. The largest
 * channel difference is the one measure used by the single-pixel check, the count and the
 * difference picture. The environment variable is read first and replaces the comparison
 * altogether.
 */
#include "image_check.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace gftest {
namespace {

namespace fs = std::filesystem;

// The largest difference of the four channels, not their sum: (255, 0, 0, 255) against (250, 10,
// 0, 255) gives 10. The bytes widen to int before subtraction, so a negative result does not wrap.
int Differs(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// Reads both pictures at the same coordinates, so they must be equal in size; the caller asserts
// that first.
void WriteDifference(const Picture& actual, const Picture& expected, const fs::path& path, int tolerance) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, actual.width, actual.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  for (int y = 0; y < actual.height; ++y) {
    // Rows are found through the pitch, because SDL may pad them beyond width * 4 bytes.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < actual.width; ++x) {
      const Pixel a = actual.At(x, y);
      const bool changed = Differs(a, expected.At(x, y)) > tolerance;
      const Pixel shown = changed ? Pixel{255, 0, 0, 255}
                                  : Pixel{static_cast<std::uint8_t>(a.r / 4), static_cast<std::uint8_t>(a.g / 4),
                                          static_cast<std::uint8_t>(a.b / 4), 255};
      // Works because Pixel holds r, g, b, a as four bytes in the order RGBA32 has in memory.
      std::memcpy(row + x * 4, &shown, 4);
    }
  }
  IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
}

}  // namespace

bool Near(Pixel actual, Pixel expected, int tolerance) { return Differs(actual, expected) <= tolerance; }

Picture LoadPicture(const fs::path& png) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) {
    ADD_FAILURE() << png << " does not load: " << SDL_GetError();
    return {};
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the result is checked, so a failed conversion does not leak the loaded surface.
  SDL_FreeSurface(loaded);
  Picture picture;
  if (!rgba) {
    ADD_FAILURE() << png << " does not convert: " << SDL_GetError();
    return picture;
  }
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.pixels.resize(static_cast<std::size_t>(rgba->w * rgba->h));
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(&picture.pixels[static_cast<std::size_t>(y * rgba->w)],
                static_cast<std::uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_FreeSurface(rgba);
  return picture;
}

void ExpectMatchesReference(const fs::path& actual, const std::string& referenceName, int tolerance, int strayPixels) {
  const fs::path reference = fs::path(GF_FIXTURES_DIR) / "render" / referenceName;
  const char* update = std::getenv("GF_UPDATE_RENDER_REFERENCES");
  if (update && std::string(update) == "1") {
    fs::copy_file(actual, reference, fs::copy_options::overwrite_existing);
    return;
  }
  ASSERT_TRUE(fs::exists(reference)) << "no reference " << reference << " (GF_UPDATE_RENDER_REFERENCES=1 makes one)";
  const Picture got = LoadPicture(actual);
  const Picture want = LoadPicture(reference);
  // With the sizes equal, one index serves both pixel arrays. A file that failed to load counts as
  // 0 x 0 and has already recorded its own failure.
  ASSERT_EQ(got.width, want.width);
  ASSERT_EQ(got.height, want.height);
  int off = 0;
  for (std::size_t i = 0; i < got.pixels.size(); ++i) {
    if (Differs(got.pixels[i], want.pixels[i]) > tolerance) ++off;
  }
  // With 40 stray pixels allowed, 40 pass and 41 fail.
  if (off <= strayPixels) return;
  const fs::path folder = GF_RENDER_MISMATCH_DIR;
  fs::create_directories(folder);
  const std::string stem = fs::path(referenceName).stem().string();
  fs::copy_file(actual, folder / (stem + ".actual.png"), fs::copy_options::overwrite_existing);
  WriteDifference(got, want, folder / (stem + ".difference.png"), tolerance);
  ADD_FAILURE() << referenceName << ": " << off << " pixels differ by more than " << tolerance << "; see "
                << (folder / (stem + ".actual.png")) << " and " << (folder / (stem + ".difference.png"));
}

}  // namespace gftest
