// The overlay's records as the built-in skin shows them: areas, groups and buttons over their
// background textures, labels and button captions in the record's font size and text colour.

#include <SDL.h>

#include "render/overlay_passes.h"
#include "scenix/overlay.h"

namespace render {
namespace {

const scenix::Color kButtonWithoutBackground{0.3f, 0.3f, 0.3f, 0.85f};
constexpr int kOverlayTextSize = 14;

SDL_FRect ToSdl(const scenix::Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

}  // namespace

// Leaves the renderer's blend mode and draw colour changed, so whatever fills next must set its
// own.
void FillRect(Painter& painter, const SDL_FRect& rect, const scenix::Color& color) {
  const SDL_Color fill = render::ToSdl(color);
  SDL_SetRenderDrawBlendMode(painter.renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(painter.renderer, fill.r, fill.g, fill.b, fill.a);
  SDL_RenderFillRectF(painter.renderer, &rect);
}

void DrawOverlay(Painter& painter) {
  for (const scenix::OverlayElement& element : scenix::Overlay::LastFrame().elements) {
    const SDL_FRect rect = ToSdl(element.rect);
    // The grey fill is for buttons that name no background: one whose background yields no texture
    // gets neither picture nor fill, only its caption.
    if (element.background) {
      if (SDL_Texture* texture = painter.textures.Get(element.background)) {
        // Colour and alpha modulation stay with a texture between draws, and the cache shares
        // textures, so a tint left by an earlier draw has to be reset.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderCopyF(painter.renderer, texture, nullptr, &rect);
      }
    } else if (element.kind == scenix::OverlayElementKind::Button) {
      FillRect(painter, rect, kButtonWithoutBackground);
    }
    if (element.kind == scenix::OverlayElementKind::Label || element.kind == scenix::OverlayElementKind::Button) {
      const int size = element.fontSize > 0 ? element.fontSize : kOverlayTextSize;
      // No font is passed, which the font cache answers with its default face. Button captions are
      // centred, labels start at the left edge.
      DrawTextIn(painter, element.text, nullptr, size, rect,
                 element.kind == scenix::OverlayElementKind::Button, element.textColor);
    }
  }
}

}  // namespace render
