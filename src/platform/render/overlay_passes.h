#pragma once
// What is drawn over the scene: the UI toolkit's objects, then the immediate-mode overlay's records and
// the profiler's frame graph.

#include "paneui/rich_text.h"
#include "render/passes.h"

namespace render {

void FillRect(Painter& painter, const SDL_FRect& rect, const scenix::Color& color);

void DrawUI(Painter& painter, int targetWidth, int targetHeight);
// The UI font's widths, for the toolkit's rich text layout while the drawer lives.
paneui::TextMeasure UiTextMeasure(FontCache& fonts);
// The records of the frame the overlay drew last, in their drawing order.
void DrawOverlay(Painter& painter);
// The profiler's frame-time graph, when one is published (scenix/frame_graph.h).
void DrawFrameGraph(Painter& painter, int targetWidth);
// The colour of the graph's phase at this place of its legend.
const scenix::Color& FrameGraphColour(std::size_t phase);

}  // namespace render
