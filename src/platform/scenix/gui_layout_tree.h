#pragma once
// The layout groups of the overlay (engine-internal): GUILayout calls build a tree per area, and when
// the area ends the tree is measured, given rectangles and written out as overlay records.

#include <string>
#include <vector>

#include "scenix/gui_style.h"
#include "scenix/overlay.h"

namespace scenix::detail {

struct LayoutNode {
  OverlayElementKind kind = OverlayElementKind::Area;
  bool flexibleSpace = false;  // a Row-less spacer: takes the room left in its group
  GUIStyle style;
  std::string text;
  float fixedWidth = -1.0f;  // < 0: from the content
  float fixedHeight = -1.0f;
  Rect areaRect;            // areas only
  bool screenArea = false;  // the whole screen, for GUILayout calls made outside any area
  std::vector<LayoutNode> children;
};

// Appends the records of an area's tree to `out`, parents before children, each child naming its parent.
void LayOutArea(const LayoutNode& area, std::vector<OverlayElement>& out);

}  // namespace scenix::detail
