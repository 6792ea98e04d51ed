/*
 * Holds a widget's geometry, state and listeners, converts points between its own and root
 * coordinates, and delivers events. Setters return early when nothing changes; otherwise those
 * affecting hit testing call ChangedForHits, and position and size also notify relations.
 * SendEvent reaches one object, while BubbleEvent climbs the parents; both go through Dispatch.
 * Dispose detaches the object, after which neither delivers to it.
 */
#include "paneui/object.h"

#include <algorithm>
#include <limits>

#include "paneui/component.h"
#include "paneui/drag_drop.h"

namespace paneui {

void UIObject::SetPosition(float x, float y) {
  if (x == x_ && y == y_) return;
  x_ = x;
  y_ = y;
  ChangedForHits();
  if (relations_) Relations::Changed(*this);
}

void UIObject::SetScale(float x, float y) {
  if (x == scaleX_ && y == scaleY_) return;
  scaleX_ = x;
  scaleY_ = y;
  ChangedForHits();
}

void UIObject::SetPivot(float x, float y) {
  if (x == pivotX_ && y == pivotY_) return;
  pivotX_ = x;
  pivotY_ = y;
  ChangedForHits();
}

// Scales about the pivot, which stays in place. With x 10, width 100, pivot 0.5 and scale 2, local
// 0 maps to 10 + 50 - 100 = -40 and local 100 to 160, while the centre remains at 60.
scenix::Vector2 UIObject::ToParent(scenix::Vector2 local) const {
  if (!isScaled()) return {x_ + local.x, y_ + local.y};
  const float px = pivotX_ * width_, py = pivotY_ * height_;
  return {x_ + px + (local.x - px) * scaleX_, y_ + py + (local.y - py) * scaleY_};
}

scenix::Vector2 UIObject::FromParent(scenix::Vector2 point) const {
  if (!isScaled()) return {point.x - x_, point.y - y_};
  // An axis scaled to zero has no inverse; infinity makes ContainsLocal fail instead of dividing
  // by zero.
  constexpr float kOutside = std::numeric_limits<float>::infinity();
  const float px = pivotX_ * width_, py = pivotY_ * height_;
  return {scaleX_ == 0 ? kOutside : (point.x - x_ - px) / scaleX_ + px,
          scaleY_ == 0 ? kOutside : (point.y - y_ - py) / scaleY_ + py};
}

void UIObject::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  ChangedForHits();
}

void UIObject::SetTouchable(bool touchable) {
  if (touchable == touchable_) return;
  touchable_ = touchable;
  ChangedForHits();
}

void UIObject::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  ChangedForHits();
}

void UIObject::SetSize(float width, float height) {
  width = width < 0 ? 0 : width;
  height = height < 0 ? 0 : height;
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  ChangedForHits();
  // Relations hear of the new size before the object's own OnSizeChanged reaction runs.
  if (relations_) Relations::Changed(*this);
  OnSizeChanged();
}

void UIObject::SetSortingOrder(int order) {
  if (order == sortingOrder_) return;
  sortingOrder_ = order;
  if (auto owner = parent()) owner->Resort(*this);
}

void UIObject::AddEventListener(std::string_view type, Listener listener) {
  if (listener) listeners_.push_back({std::string(type), std::move(listener)});
}

void UIObject::RemoveEventListeners(std::string_view type) {
  std::erase_if(listeners_, [&](const Listening& l) { return l.type == type; });
}

bool UIObject::HasEventListener(std::string_view type) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listening& l) { return l.type == type; });
}

// The object's own handling and dragging come first and may stop the event before any listener
// hears it. Listeners run from a copy, so one removed during the event is still called this time
// and one added waits for the next.
void UIObject::Dispatch(const std::shared_ptr<EventContext>& context) {
  HandleEvent(*context);
  if (draggable_) DragDrop::Handle(*this, *context);
  if (context->isPropagationStopped() || listeners_.empty()) return;
  std::vector<Listener> told;  // a listener may add or remove others
  for (const auto& l : listeners_) {
    if (l.type == context->type()) told.push_back(l.listener);
  }
  for (const auto& listener : told) {
    listener(context);
    if (context->isPropagationStopped()) return;
  }
}

std::shared_ptr<EventContext> SendEvent(const std::shared_ptr<UIObject>& target, std::string_view type,
                                        InputInfo input) {
  auto context = std::make_shared<EventContext>(target, std::string(type), input);
  if (target && !target->isDisposed()) target->Dispatch(context);
  return context;
}

std::shared_ptr<EventContext> BubbleEvent(const std::shared_ptr<UIObject>& initiator, std::string_view type,
                                          InputInfo input) {
  auto context = std::make_shared<EventContext>(initiator, std::string(type), input);
  BubbleEvent(context);
  return context;
}

void BubbleEvent(const std::shared_ptr<EventContext>& context) {
  // The parent is read after the listeners ran, so a listener that moves the object changes where
  // the event goes next. A disposed object ends the walk.
  for (std::shared_ptr<UIObject> at = context->initiator(); at && !context->isPropagationStopped();
       at = at->parent()) {
    if (at->isDisposed()) break;
    context->SetSender(at);
    at->Dispatch(context);
  }
}

scenix::Vector2 EventContext::LocalPosition() const {
  return sender_ ? sender_->RootToLocal(input_.position) : input_.position;
}

void UIObject::Dispose() {
  if (disposed_) return;
  // disposing_ is set before the detaching and disposed_ only at the end, so code reached in
  // between can tell the two stages apart.
  disposing_ = true;
  ChangedForHits();
  RemoveFromParent();
  listeners_.clear();
  disposed_ = true;
}

void UIObject::RemoveFromParent() {
  if (auto owner = parent()) owner->RemoveChild(shared_from_this());
}

scenix::Vector2 UIObject::LocalToRoot(scenix::Vector2 local) const {
  scenix::Vector2 point = ToParent(local);
  for (auto owner = parent(); owner; owner = owner->parent()) {
    // ToParent gives a point in the owner's content; the offset turns it into the owner's local
    // coordinates. A point at y 21 under an offset of -30 becomes -9 there.
    const scenix::Vector2 offset = owner->contentOffset();
    point = owner->ToParent({point.x + offset.x, point.y + offset.y});
  }
  return point;
}

scenix::Vector2 UIObject::RootToLocal(scenix::Vector2 root) const {
  std::vector<const UIObject*> chain;  // this object up to the root
  for (const UIObject* at = this; at != nullptr; at = at->parent_.lock().get()) chain.push_back(at);
  scenix::Vector2 point = root;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    point = (*it)->FromParent(point);
    // Stops before the offset step, which applies only to ancestors; this object need not be a
    // component.
    if (*it == this) break;
    const scenix::Vector2 offset = (*it)->AsComponent()->contentOffset();
    point = {point.x - offset.x, point.y - offset.y};
  }
  return point;
}

bool UIObject::ContainsLocal(scenix::Vector2 local) const {
  // The right and bottom edges are excluded, so of two widgets side by side only one claims the
  // shared edge.
  return local.x >= 0 && local.y >= 0 && local.x < width_ && local.y < height_;
}

bool UIObject::Contains(const UIObject* other) const {
  if (other == nullptr) return false;
  if (other == this) return true;
  for (auto at = other->parent(); at; at = at->parent()) {
    if (at.get() == this) return true;
  }
  return false;
}

}  // namespace paneui
