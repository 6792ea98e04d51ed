// The profiler's frame-time graph in the top-right corner: one column per recent frame, its phases
// stacked in their legend colours, a line at the frame budget, and the legend beside it.

#include <SDL.h>

#include <algorithm>

#include "render/overlay_passes.h"
#include "scenix/frame_graph.h"

namespace render {
namespace {

constexpr float kColumnWidth = 2.0f;
constexpr float kGraphHeight = 100.0f;
constexpr float kMargin = 8.0f;
constexpr float kLegendRow = 14.0f;
constexpr int kLegendTextSize = 11;
const scenix::Color kBackdrop{0.0f, 0.0f, 0.0f, 0.6f};
const scenix::Color kBudgetLine{1.0f, 1.0f, 1.0f, 0.9f};
const scenix::Color kLegendText{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// The twelve colours repeat, so phase 12 looks like phase 0. Columns and legend both index by
// phase, which keeps them matched.
const scenix::Color& FrameGraphColour(std::size_t phase) {
  static const scenix::Color palette[] = {
      {0.90f, 0.30f, 0.25f, 1}, {0.25f, 0.60f, 0.95f, 1}, {0.35f, 0.80f, 0.35f, 1}, {0.95f, 0.75f, 0.20f, 1},
      {0.70f, 0.40f, 0.90f, 1}, {0.20f, 0.85f, 0.80f, 1}, {0.95f, 0.50f, 0.75f, 1}, {0.60f, 0.60f, 0.60f, 1},
      {0.55f, 0.35f, 0.20f, 1}, {0.80f, 0.90f, 0.40f, 1}, {0.30f, 0.35f, 0.70f, 1}, {1.00f, 0.60f, 0.40f, 1}};
  return palette[phase % std::size(palette)];
}

void DrawFrameGraph(Painter& painter, int targetWidth) {
  const scenix::FrameGraphData* graph = scenix::FrameGraph::Current();
  if (graph == nullptr) return;
  // Counting at least one column keeps the panel from having no width before the first frame is
  // recorded.
  const float width = kColumnWidth * static_cast<float>(std::max<std::size_t>(graph->frames.size(), 1));
  // The graph is anchored by its right edge and grows leftwards: 300 frames on a 1280 pixel target
  // take 600 pixels and start at 672.
  const float left = static_cast<float>(targetWidth) - kMargin - width;
  const float bottom = kMargin + kGraphHeight;
  // Two budgets tall, so that a frame over it stands out without leaving the graph.
  const float scale = kGraphHeight / (2.0f * std::max(graph->budgetMs, 0.001f));
  const float legendHeight = kLegendRow * static_cast<float>(graph->phases.size());
  FillRect(painter, {left - 2, kMargin - 2, width + 4, kGraphHeight + 4 + legendHeight}, kBackdrop);
  // With a budget of 16 ms the scale is 100 / 32 = 3.125 pixels per ms, so a phase of 8 ms adds 25
  // pixels to its column.
  for (std::size_t column = 0; column < graph->frames.size(); ++column) {
    float top = bottom;
    const float x = left + kColumnWidth * static_cast<float>(column);
    const auto& phases = graph->frames[column];
    for (std::size_t phase = 0; phase < phases.size() && top > kMargin; ++phase) {
      // The height is cut to the room left, so a column stops at the top margin and later phases
      // of that frame are not drawn.
      const float height = std::min(phases[phase] * scale, top - kMargin);
      // Skipping an empty phase does not shift the colours, since the index still advances.
      if (height <= 0) continue;
      top -= height;
      FillRect(painter, {x, top, kColumnWidth, height}, FrameGraphColour(phase));
    }
  }
  // Scaled like the columns, a budget of 16 ms lies 50 pixels above the bottom, halfway up the
  // graph.
  FillRect(painter, {left, bottom - graph->budgetMs * scale, width, 1}, kBudgetLine);
  for (std::size_t phase = 0; phase < graph->phases.size(); ++phase) {
    const float y = bottom + 2 + kLegendRow * static_cast<float>(phase);
    FillRect(painter, {left, y + 3, 8, 8}, FrameGraphColour(phase));
    DrawTextIn(painter, graph->phases[phase], nullptr, kLegendTextSize, {left + 12, y, width - 12, kLegendRow}, false,
               kLegendText);
  }
}

}  // namespace render
