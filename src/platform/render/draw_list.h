#pragma once
// One frame's scene as values: what each renderer shows, in screen pixels, keyed for sorting. The list
// lives for one frame; nothing in it points into the scene.

#include <SDL.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "scenix/asset_types.h"
#include "scenix/color.h"

namespace render {

struct DrawKey {
  int layer = 0;       // sorting layer (the lower drawn first)
  int order = 0;       // order within the layer
  float depth = 0;     // distance from the camera: the farther drawn first
  int sequence = 0;    // gathering order, for a stable result
};

struct SpriteDraw {
  std::shared_ptr<scenix::Texture> texture;
  SDL_Rect source{};  // in the texture's pixels, top-left origin
  SDL_FRect target{};
  scenix::Color color;
  bool flipX = false, flipY = false;
  float degrees = 0;     // clockwise on the screen, after the flips
  SDL_FPoint center{};   // what it turns about (the pivot), from target's top-left corner
};

struct PolylinePoint {
  SDL_FPoint at{};
  float width = 1;  // pixels
  scenix::Color color;
  float u = 0;  // texture coordinate along the line (texture scale and offset applied)
};

struct PolylineDraw {
  std::vector<PolylinePoint> points;
  bool loop = false;
  std::shared_ptr<scenix::Texture> texture;  // repeated along the line; null for a plain colour
};

// A box standing in for a mesh: its projected bounds, tinted.
struct BoundsDraw {
  SDL_FRect rect{};
  scenix::Color color;
};

struct TextDraw {
  std::string text;
  std::shared_ptr<scenix::Font> font;
  int pixelSize = 16;
  SDL_FPoint at{};
  int anchor = 0;     // a scenix::TextAnchor
  int alignment = 0;  // a scenix::TextAlignment
  scenix::Color color;
};

struct PointsDraw {
  std::vector<SDL_FPoint> points;
  float size = 3;
  scenix::Color color;
};

using DrawItem = std::variant<SpriteDraw, PolylineDraw, BoundsDraw, TextDraw, PointsDraw>;

struct DrawEntry {
  DrawKey key;
  DrawItem item;
};

class DrawList {
 public:
  void Add(DrawKey key, DrawItem item);
  // Back to front: layer, order, then depth (far first), then sequence.
  void Sort();
  const std::vector<DrawEntry>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }
  int nextSequence() const { return static_cast<int>(entries_.size()); }

 private:
  std::vector<DrawEntry> entries_;
};

}  // namespace render
