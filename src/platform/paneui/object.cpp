/*
 * Implements the placement, hit area and disposal that UI objects share.
 */
#include "paneui/object.h"

#include "paneui/component.h"

namespace paneui {

void UIObject::SetPosition(float x, float y) {
  x_ = x;
  y_ = y;
}

void UIObject::SetSize(float width, float height) {
  width_ = width < 0 ? 0 : width;
  height_ = height < 0 ? 0 : height;
}

void UIObject::Dispose() {
  // Tests disposed_ and not disposing_, because UIComponent::Dispose has already set the latter
  // when it calls this.
  if (disposed_) return;
  disposing_ = true;
  RemoveFromParent();
  disposed_ = true;
}

void UIObject::RemoveFromParent() {
  if (auto owner = parent()) owner->RemoveChild(shared_from_this());
}

// A local (2, 3) in an object at (10, 20) whose only parent is at (100, 0) gives (112, 23).
scenix::Vector2 UIObject::LocalToRoot(scenix::Vector2 local) const {
  scenix::Vector2 point{local.x + x_, local.y + y_};
  for (auto owner = parent(); owner; owner = owner->parent()) {
    point.x += owner->x();
    point.y += owner->y();
  }
  return point;
}

bool UIObject::ContainsLocal(scenix::Vector2 local) const {
  // The right and bottom edges are excluded, so touching neighbours share no point and a
  // zero-sized object contains none.
  return local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_;
}

}  // namespace paneui
