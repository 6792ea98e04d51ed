#pragma once
// What is drawn over the scene: the UI toolkit's objects, then the immediate-mode overlay's records.

#include "render/passes.h"

namespace render {

void FillRect(Painter& painter, const SDL_FRect& rect, const scenix::Color& color);

void DrawUI(Painter& painter, int targetWidth, int targetHeight);
// The records of the frame the overlay drew last, in their drawing order.
void DrawOverlay(Painter& painter);

}  // namespace render
