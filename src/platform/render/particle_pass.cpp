/*
 * Draws a particle system's points as blended squares centred on them: with size 4, a point at x
 * 10 covers 8 to 12.
 */
#include "render/passes.h"

namespace render {

void DrawPoints(Painter& painter, const PointsDraw& points) {
  const SDL_Color color = ToSdl(points.color);
  SDL_SetRenderDrawBlendMode(painter.renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(painter.renderer, color.r, color.g, color.b, color.a);
  const float half = points.size * 0.5f;
  for (const SDL_FPoint& p : points.points) {
    const SDL_FRect dot{p.x - half, p.y - half, points.size, points.size};
    SDL_RenderFillRectF(painter.renderer, &dot);
  }
}

}  // namespace render
