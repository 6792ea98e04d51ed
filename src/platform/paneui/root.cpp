/*
 * Holds the one shared root and finds the object under a point, walking the drawing order
 * backwards.
 */
#include "paneui/root.h"

namespace paneui {
namespace {

std::shared_ptr<UIRoot> NewRoot() {
  auto root = std::make_shared<UIRoot>();
  root->name = "UIRoot";
  root->SetSize(UIRoot::kDefaultWidth, UIRoot::kDefaultHeight);
  return root;
}

std::shared_ptr<UIRoot>& Slot() {
  static std::shared_ptr<UIRoot> root = NewRoot();
  return root;
}

}  // namespace

const std::shared_ptr<UIRoot>& UIRoot::inst() { return Slot(); }

// References from inst() see the new root; a copied pointer keeps the old one.
void UIRoot::Reset() { Slot() = NewRoot(); }

std::shared_ptr<UIObject> TopmostAt(const UIComponent& component, scenix::Vector2 point) {
  const auto ordered = component.ChildrenInDrawOrder();
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    const auto& child = *it;
    if (!child->visible() || child->isDisposing()) continue;
    // A child at (100, 50) sees the point (130, 70) as (30, 20).
    const scenix::Vector2 local{point.x - child->x(), point.y - child->y()};
    // Searched before the child's own bounds are checked, so an object reaching outside its parent
    // can still be hit.
    if (auto* inner = dynamic_cast<const UIComponent*>(child.get())) {
      if (auto hit = TopmostAt(*inner, local)) return hit;
    }
    if (child->ContainsLocal(local)) return child;
  }
  return nullptr;
}

std::shared_ptr<UIObject> UIRoot::HitTest(scenix::Vector2 screenPoint) const {
  return TopmostAt(*this, {screenPoint.x - x(), screenPoint.y - y()});
}

}  // namespace paneui
