/*
 * Recursively turns the positions, sizes and scales of visible children into root coordinates,
 * hands them to a visitor, and descends with a clip that can only shrink.
 */
#include "paneui/visit.h"

#include <algorithm>

namespace paneui {

ClipRect ClipRect::Intersect(const ClipRect& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

// Edges that merely touch do not count: x 100 against right 100 is outside.
bool ClipRect::Overlaps(float x, float y, float width, float height) const {
  return x < right && y < bottom && x + width > left && y + height > top;
}

void VisitInDrawOrder(const UIComponent& root, const DrawVisitor& visit, scenix::Vector2 origin, const ClipRect& clip,
                      scenix::Vector2 scale) {
  const scenix::Vector2 offset = root.contentOffset();
  for (const auto& child : root.ChildrenInDrawOrder()) {
    if (!child->visible() || child->isDisposing()) continue;
    const scenix::Vector2 corner = child->ToParent({0, 0});
    // The offset and corner are in the parent's own units, so they are scaled; the origin is
    // already in root units. 10 + (5 + 20) * 2 puts the corner at 60.
    const scenix::Vector2 at{origin.x + (offset.x + corner.x) * scale.x, origin.y + (offset.y + corner.y) * scale.y};
    const scenix::Vector2 drawnScale{scale.x * child->scaleX(), scale.y * child->scaleY()};
    const float width = child->width() * drawnScale.x, height = child->height() * drawnScale.y;
    const UIComponent* inner = child->AsComponent();
    // A component may hold children outside its own rectangle, unless it clips them.
    if (!clip.Overlaps(at.x, at.y, width, height) && (!inner || inner->clipChildren())) continue;
    // The clip passed on is the parents', not yet narrowed by this child's rectangle.
    visit(*child, at, clip, drawnScale);
    if (!inner) continue;
    const ClipRect within = inner->clipChildren() ? clip.Intersect({at.x, at.y, at.x + width, at.y + height}) : clip;
    VisitInDrawOrder(*inner, visit, at, within, drawnScale);
  }
}

}  // namespace paneui
