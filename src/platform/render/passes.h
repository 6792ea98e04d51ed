#pragma once
// The drawing of each kind of entry, one file per kind. A pass only draws: it keeps nothing of the
// entries after the call.

#include <SDL.h>

#include <memory>
#include <string>

#include "render/draw_list.h"
#include "render/font_cache.h"
#include "render/texture_cache.h"

namespace render {

struct Painter {
  SDL_Renderer* renderer;
  TextureCache& textures;
  FontCache& fonts;
};

SDL_Color ToSdl(const scenix::Color& color);

void DrawSprite(Painter& painter, const SpriteDraw& sprite);
void DrawPolyline(Painter& painter, const PolylineDraw& line);
void DrawBounds(Painter& painter, const BoundsDraw& bounds);
void DrawPoints(Painter& painter, const PointsDraw& points);

// Text placed by an anchor (a scenix::TextAnchor) at a point; lines aligned left, centre or right.
void DrawText(Painter& painter, const TextDraw& text);
// Text inside a rectangle, as the UI and the overlay place it: left-aligned or centred, middle of the
// rectangle vertically.
void DrawTextIn(Painter& painter, const std::string& text, const std::shared_ptr<scenix::Font>& font, int pixelSize,
                const SDL_FRect& rect, bool centred, const scenix::Color& color);

}  // namespace render
