/*
 * Walks the visible tree in drawing order, adding up positions: a child at (5, 5) in a parent at
 * (10, 20) is visited at (15, 25).
 */
#include "paneui/visit.h"

namespace paneui {

void VisitInDrawOrder(const UIComponent& root, const DrawVisitor& visit, scenix::Vector2 origin) {
  for (const auto& child : root.ChildrenInDrawOrder()) {
    if (!child->visible() || child->isDisposing()) continue;
    const scenix::Vector2 at{origin.x + child->x(), origin.y + child->y()};
    visit(*child, at);
    if (auto* inner = dynamic_cast<const UIComponent*>(child.get())) VisitInDrawOrder(*inner, visit, at);
  }
}

}  // namespace paneui
