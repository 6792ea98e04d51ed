// Lines and trails as strips of quads, one per segment, coloured and sized from point to point. A
// texture repeats along the line: segments are cut where its coordinate crosses a whole number, so each
// piece maps into one copy (the renderer does not wrap coordinates itself). A moving texture offset
// makes the pattern travel, as marching ants do.

#include <cmath>
#include <vector>

#include "render/passes.h"

namespace render {
namespace {

PolylinePoint Mix(const PolylinePoint& a, const PolylinePoint& b, float t) {
  PolylinePoint out;
  out.at = {a.at.x + (b.at.x - a.at.x) * t, a.at.y + (b.at.y - a.at.y) * t};
  out.width = a.width + (b.width - a.width) * t;
  out.color = scenix::Color::Lerp(a.color, b.color, t);
  out.u = a.u + (b.u - a.u) * t;
  return out;
}

void AddQuad(std::vector<SDL_Vertex>& vertices, const PolylinePoint& a, const PolylinePoint& b, float uA, float uB) {
  const float dx = b.at.x - a.at.x, dy = b.at.y - a.at.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length <= 0.0f) return;
  const float nx = -dy / length, ny = dx / length;
  const SDL_Color ca = ToSdl(a.color), cb = ToSdl(b.color);
  const SDL_Vertex corners[4] = {
      {{a.at.x + nx * a.width * 0.5f, a.at.y + ny * a.width * 0.5f}, ca, {uA, 0.0f}},
      {{a.at.x - nx * a.width * 0.5f, a.at.y - ny * a.width * 0.5f}, ca, {uA, 1.0f}},
      {{b.at.x + nx * b.width * 0.5f, b.at.y + ny * b.width * 0.5f}, cb, {uB, 0.0f}},
      {{b.at.x - nx * b.width * 0.5f, b.at.y - ny * b.width * 0.5f}, cb, {uB, 1.0f}},
  };
  for (int index : {0, 1, 2, 2, 1, 3}) vertices.push_back(corners[index]);
}

// Cuts a segment at whole texture coordinates and adds each piece with coordinates inside one copy.
void AddTexturedSegment(std::vector<SDL_Vertex>& vertices, const PolylinePoint& a, const PolylinePoint& b) {
  if (a.u == b.u) {
    const float copy = std::floor(a.u);
    AddQuad(vertices, a, b, a.u - copy, a.u - copy);
    return;
  }
  const float step = b.u > a.u ? 1.0f : -1.0f;
  PolylinePoint from = a;
  while (true) {
    const float copy = std::floor(from.u);
    // The next whole coordinate in the direction of travel.
    const float boundary = step > 0 ? copy + 1.0f : (from.u == copy ? copy - 1.0f : copy);
    const bool last = step > 0 ? boundary >= b.u : boundary <= b.u;
    PolylinePoint to = b;
    if (!last) {
      to = Mix(a, b, (boundary - a.u) / (b.u - a.u));
      to.u = boundary;  // exactly, so the next piece starts in the next copy
    }
    const float base = step > 0 ? copy : boundary;
    AddQuad(vertices, from, to, from.u - base, to.u - base);
    if (last) return;
    from = to;
  }
}

}  // namespace

void DrawPolyline(Painter& painter, const PolylineDraw& line) {
  SDL_Texture* texture = line.texture ? painter.textures.Get(line.texture) : nullptr;
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  std::vector<SDL_Vertex> vertices;
  const std::size_t count = line.points.size();
  const std::size_t segments = line.loop ? count : count - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const PolylinePoint& a = line.points[i];
    const PolylinePoint& b = line.points[(i + 1) % count];
    if (texture) {
      AddTexturedSegment(vertices, a, b);
    } else {
      AddQuad(vertices, a, b, 0.0f, 0.0f);
    }
  }
  if (vertices.empty()) return;
  SDL_RenderGeometry(painter.renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace render
