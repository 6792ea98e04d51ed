/*
 * Turns a finished tree of layout nodes into a flat list of overlay elements with rectangles.
 * Measure works bottom-up to find the size each node wants; Emit works top-down, writing a node's
 * record and then handing its padded content rectangle to the vertical or horizontal arranger,
 * which calls Emit for each child. Nothing is cached: sizes are measured again at every level, so
 * Measure must stay free of side effects. Elements refer to their parent by index into the output
 * list.
 */
#include "scenix/gui_layout_tree.h"

#include <algorithm>

namespace scenix::detail {
namespace {

bool Vertical(const LayoutNode& node) {
  return node.kind == OverlayElementKind::Area || node.kind == OverlayElementKind::Group;
}

// Adjacent margins overlap: the gap between two neighbours is the larger of the two facing margins.
float Gap(const LayoutNode& before, const LayoutNode& after, bool vertical) {
  return static_cast<float>(vertical ? std::max(before.style.margin.bottom, after.style.margin.top)
                                     : std::max(before.style.margin.right, after.style.margin.left));
}

// Sizes add up along the stacking direction and take the maximum across it. A vertical group with
// padding 4 and two 21-high labels, 50 and 80 wide with margins of 4, measures 80 + 8 = 88 wide
// and 21 + 4 + 21 + 8 = 54 high. The outer margins of the first and last child are not counted.
Vector2 Measure(const LayoutNode& node) {
  Vector2 size;
  if (node.flexibleSpace) {
    size = {0, 0};
  } else if (node.kind == OverlayElementKind::Label) {
    size = node.style.CalcSize(node.text);
  } else {
    const bool vertical = Vertical(node);
    float along = 0.0f, across = 0.0f;
    for (size_t i = 0; i < node.children.size(); ++i) {
      const Vector2 child = Measure(node.children[i]);
      if (i > 0) along += Gap(node.children[i - 1], node.children[i], vertical);
      along += vertical ? child.y : child.x;
      across = std::max(across, vertical ? child.x : child.y);
    }
    const auto& pad = node.style.padding;
    size = vertical
               ? Vector2{across + static_cast<float>(pad.horizontal()), along + static_cast<float>(pad.vertical())}
               : Vector2{along + static_cast<float>(pad.horizontal()), across + static_cast<float>(pad.vertical())};
  }
  // A fixed size replaces the whole measured size, padding included. Zero is a valid fixed size;
  // only negative values mean none was given.
  if (node.fixedWidth >= 0) size.x = node.fixedWidth;
  if (node.fixedHeight >= 0) size.y = node.fixedHeight;
  return size;
}

// Clamped so that padding larger than the rectangle yields an empty content area rather than a
// negative size.
Rect Content(const LayoutNode& node, const Rect& rect) {
  const auto& pad = node.style.padding;
  return {rect.x + static_cast<float>(pad.left), rect.y + static_cast<float>(pad.top),
          std::max(0.0f, rect.width - static_cast<float>(pad.horizontal())),
          std::max(0.0f, rect.height - static_cast<float>(pad.vertical()))};
}

// Declared ahead because Emit and the two arrangers call each other.
void Emit(const LayoutNode& node, const Rect& rect, int parent, std::vector<OverlayElement>& out);

// Children of a vertical node stack downwards, each as wide as the content unless it has a width.
void ArrangeVertical(const LayoutNode& node, const Rect& content, int self, std::vector<OverlayElement>& out) {
  float y = content.y;
  for (size_t i = 0; i < node.children.size(); ++i) {
    const LayoutNode& child = node.children[i];
    if (i > 0) y += Gap(node.children[i - 1], child, true);
    const Vector2 size = Measure(child);
    // The measured width is ignored here: a child without a fixed width fills the content, even if
    // its text is wider. The height does come from Measure, which already honours a fixed height.
    const float width = child.fixedWidth >= 0 ? child.fixedWidth : content.width;
    Emit(child, {content.x, y, width, size.y}, self, out);
    y += size.y;
  }
}

// Children of a row sit side by side at their own width. Room left over goes to the flexible spaces,
// or, without any, is shared by the labels that have no width of their own.
void ArrangeHorizontal(const LayoutNode& node, const Rect& content, int self, std::vector<OverlayElement>& out) {
  // All widths are needed before any child can be placed, since the spare room depends on their
  // sum. Take content 200 wide and labels of 50 and 60 with a gap of 4: used is 114 and 86 is
  // left, so each label grows by 43. With a flexible space between them, the two gaps of 4 make
  // used 118, and the space takes all 82.
  std::vector<float> widths;
  float used = 0.0f;
  int flexible = 0, stretching = 0;
  for (size_t i = 0; i < node.children.size(); ++i) {
    const LayoutNode& child = node.children[i];
    widths.push_back(Measure(child).x);
    used += widths.back() + (i > 0 ? Gap(node.children[i - 1], child, false) : 0.0f);
    if (child.flexibleSpace) ++flexible;
    if (child.kind == OverlayElementKind::Label && child.fixedWidth < 0) ++stretching;
  }
  // When the children need more than the content offers, nothing shrinks: they keep their widths
  // and run past the right edge.
  const float left = std::max(0.0f, content.width - used);
  for (size_t i = 0; i < node.children.size(); ++i) {
    const LayoutNode& child = node.children[i];
    if (flexible > 0 && child.flexibleSpace) widths[i] += left / static_cast<float>(flexible);
    // The divisor cannot be zero, because any child that passes this test was counted in
    // stretching by the same test above.
    if (flexible == 0 && child.kind == OverlayElementKind::Label && child.fixedWidth < 0)
      widths[i] += left / static_cast<float>(stretching);
  }
  float x = content.x;
  for (size_t i = 0; i < node.children.size(); ++i) {
    const LayoutNode& child = node.children[i];
    if (i > 0) x += Gap(node.children[i - 1], child, false);
    Emit(child, {x, content.y, widths[i], Measure(child).y}, self, out);
    x += widths[i];
  }
}

void Emit(const LayoutNode& node, const Rect& rect, int parent, std::vector<OverlayElement>& out) {
  // Must come before the push: a flexible space has the Label kind and would otherwise be written
  // out as an empty label. Its room still shows as the distance between its neighbours.
  if (node.flexibleSpace) return;
  // Taken before the push, so it is the index this element will get. An index stays valid while
  // children are appended, whereas a reference into the vector could dangle. It counts from the
  // start of out, including records already there from earlier areas.
  const int self = static_cast<int>(out.size());
  out.push_back({node.kind, rect, node.text, node.style.name, node.style.EffectiveFontSize(),
                 node.style.normal.textColor, node.style.normal.background, parent});
  if (node.kind == OverlayElementKind::Label) return;
  const Rect content = Content(node, rect);
  if (Vertical(node)) {
    ArrangeVertical(node, content, self, out);
  } else {
    ArrangeHorizontal(node, content, self, out);
  }
}

}  // namespace

// The area's rectangle is used as given, without measuring, and -1 marks it as having no parent.
void LayOutArea(const LayoutNode& area, std::vector<OverlayElement>& out) { Emit(area, area.areaRect, -1, out); }

}  // namespace scenix::detail
