/*
 * Draws one sprite or one bounds box through the painter's renderer, with ToSdl turning float
 * colours into the bytes SDL takes; the text pass shares that conversion.
 */
#include "render/passes.h"

namespace render {

SDL_Color ToSdl(const scenix::Color& color) {
  // Clamping comes first because converting an out-of-range float to Uint8 is undefined; the added
  // 0.5 rounds to nearest, so 0.5 gives 127.5 + 0.5 = 128.
  auto byte = [](float c) { return static_cast<Uint8>((c < 0 ? 0 : (c > 1 ? 1 : c)) * 255.0f + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawSprite(Painter& painter, const SpriteDraw& sprite) {
  SDL_Texture* texture = painter.textures.Get(sprite.texture);
  if (!texture) return;
  const SDL_Color tint = ToSdl(sprite.color);
  // Both mods stay set on the texture, so each draw sets them again or would inherit the last
  // tint.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const int flip = (sprite.flipX ? SDL_FLIP_HORIZONTAL : 0) | (sprite.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(painter.renderer, texture, &sprite.source, &sprite.target, sprite.degrees, &sprite.center,
                    static_cast<SDL_RendererFlip>(flip));
}

void DrawBounds(Painter& painter, const BoundsDraw& bounds) {
  const SDL_Color fill = ToSdl(bounds.color);
  SDL_SetRenderDrawBlendMode(painter.renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(painter.renderer, fill.r, fill.g, fill.b, fill.a);
  SDL_RenderFillRectF(painter.renderer, &bounds.rect);
  // A darker outline keeps neighbouring boxes of one colour apart.
  SDL_SetRenderDrawColor(painter.renderer, fill.r / 2, fill.g / 2, fill.b / 2, fill.a);
  SDL_RenderDrawRectF(painter.renderer, &bounds.rect);
}

}  // namespace render
