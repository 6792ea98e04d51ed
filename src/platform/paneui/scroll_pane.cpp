/*
 * Turns touches and wheel notches into a scroll position for the owning component. A touch is
 * tracked from its begin, becomes a drag past the threshold, and on release hands its speed to a
 * stage ticker that coasts until every scrolling axis has settled. Each change of position goes
 * through Apply, which shifts the content, asks for layout and sends the event. Positions set from
 * code or by the wheel are clamped; drags and coasting may pass the ends.
 */
#include "paneui/scroll_pane.h"

#include <algorithm>
#include <cmath>

#include "paneui/component.h"
#include "paneui/stage.h"

namespace paneui {
namespace {

float& PaneAxis(scenix::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float PaneAxis(const scenix::Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Past an end the content follows the finger at half the distance.
float PaneResisted(float position, float max) {
  // With a max of 300, a position of 340 becomes 320, and -40 becomes -20.
  if (position < 0) return position / 2;
  if (position > max) return max + (position - max) / 2;
  return position;
}

}  // namespace

// The owner is held weakly, so the pane does not keep it alive; it must already belong to a
// shared_ptr, or shared_from_this() throws.
ScrollPane::ScrollPane(UIComponent& owner, ScrollDirection direction)
    : owner_(owner.shared_from_this()), direction_(direction) {}

UIComponent* ScrollPane::Owner() const {
  auto owner = owner_.lock();
  return owner ? owner->AsComponent() : nullptr;
}

bool ScrollPane::Along(int axis) const {
  if (direction_ == ScrollDirection::Both) return true;
  return (axis == 0) == (direction_ == ScrollDirection::Horizontal);
}

scenix::Vector2 ScrollPane::viewSize() const {
  const UIComponent* owner = Owner();
  return owner ? scenix::Vector2{owner->width(), owner->height()} : scenix::Vector2{};
}

scenix::Vector2 ScrollPane::contentSize() const {
  // A size that was set wins over measuring. Otherwise it is the furthest right and bottom edge of
  // the visible children, counted from 0.
  if (contentSize_) return *contentSize_;
  scenix::Vector2 size;
  if (const UIComponent* owner = Owner()) {
    for (const auto& child : owner->children()) {
      if (!child->visible()) continue;
      size.x = std::max(size.x, child->x() + child->width());
      size.y = std::max(size.y, child->y() + child->height());
    }
  }
  return size;
}

scenix::Vector2 ScrollPane::maxPosition() const {
  const auto content = contentSize();
  const auto view = viewSize();
  // 0 on an axis that does not scroll or whose content fits, which makes SetPosition pin that axis
  // to 0.
  return {Along(0) ? std::max(0.0f, content.x - view.x) : 0, Along(1) ? std::max(0.0f, content.y - view.y) : 0};
}

void ScrollPane::Apply(scenix::Vector2 position) {
  // An unchanged position sends no event and asks for no layout.
  if (position.x == pos_.x && position.y == pos_.y) return;
  pos_ = position;
  auto owner = owner_.lock();
  if (!owner) return;
  owner->AsComponent()->SetContentOffset({-pos_.x, -pos_.y});
  Stage::inst().RequestLayout(owner);
  SendEvent(owner, events::kScroll);
}

void ScrollPane::SetPosition(float x, float y) {
  // A ticker still on the stage sees this flag at its next tick and ends.
  coasting_ = false;
  velocity_ = {};
  const auto max = maxPosition();
  Apply({std::clamp(x, 0.0f, max.x), std::clamp(y, 0.0f, max.y)});
}

void ScrollPane::ScrollToView(float x, float y, float width, float height) {
  const auto view = viewSize();
  scenix::Vector2 target = pos_;
  const float starts[2] = {x, y};
  const float sizes[2] = {width, height};
  for (int axis = 0; axis < 2; ++axis) {
    if (!Along(axis)) continue;
    float& at = PaneAxis(target, axis);
    // With a view 100 high at 0, a rectangle at 150 of height 30 moves the position to 80. One
    // already in view moves nothing.
    if (starts[axis] < at) {
      at = starts[axis];
    } else if (starts[axis] + sizes[axis] > at + PaneAxis(view, axis)) {
      at = starts[axis] + sizes[axis] - PaneAxis(view, axis);
    }
  }
  SetPosition(target.x, target.y);
}

void ScrollPane::ScrollToView(const UIObject& child) {
  ScrollToView(child.x(), child.y(), child.width(), child.height());
}

void ScrollPane::Handle(EventContext& context) {
  const auto& type = context.type();
  if (type == events::kTouchBegin) {
    Begin(context);
  } else if (type == events::kTouchMove) {
    if (tracking_ && context.input().touchId == touchId_) Drag(context);
  } else if (type == events::kTouchEnd) {
    if (tracking_ && context.input().touchId == touchId_) Release();
  } else if (type == events::kMouseWheel) {
    // A pane that scrolls both ways takes the wheel vertically. Positive wheel values lower the
    // position: one notch goes from 200 to 140.
    const int axis = direction_ == ScrollDirection::Horizontal ? 0 : 1;
    scenix::Vector2 target = pos_;
    PaneAxis(target, axis) -= context.input().wheel * kWheelStep;
    SetPosition(target.x, target.y);
    context.StopPropagation();  // the innermost pane scrolls
  }
}

void ScrollPane::Begin(const EventContext& context) {
  if (tracking_) return;  // a second finger does not restart the drag
  tracking_ = true;
  dragging_ = false;
  coasting_ = false;  // a touch catches coasting content
  velocity_ = {};
  touchId_ = context.input().touchId;
  touchStart_ = lastTouch_ = context.input().position;
  posAtStart_ = pos_;
  lastMoveTime_ = Stage::inst().time();
}

void ScrollPane::Drag(const EventContext& context) {
  const auto at = context.input().position;
  if (!dragging_) {
    float along = 0;
    for (int axis = 0; axis < 2; ++axis) {
      // Movement across the scrolling axis does not count, so a sideways swipe starts no drag in a
      // vertical pane.
      if (Along(axis)) along = std::max(along, std::abs(PaneAxis(at, axis) - PaneAxis(touchStart_, axis)));
    }
    if (along <= kDragThreshold) return;
    dragging_ = true;
    // Measured from here, so the content does not jump by the threshold.
    touchStart_ = lastTouch_ = at;
    posAtStart_ = pos_;
    if (auto owner = owner_.lock()) Stage::inst().touches().TakeOver(touchId_, owner);
  }
  const double now = Stage::inst().time();
  const auto dt = static_cast<float>(now - lastMoveTime_);
  const auto max = maxPosition();
  scenix::Vector2 target = pos_;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Along(axis)) continue;
    const float moved = PaneAxis(at, axis) - PaneAxis(lastTouch_, axis);
    // Averages the old speed with the newest, negated because content position runs against the
    // finger. From rest, 10 units up in 0.02 s gives 250, and the same again 375. A dt of 0 is
    // skipped, as it cannot be divided by.
    if (dt > 0) PaneAxis(velocity_, axis) = 0.5f * PaneAxis(velocity_, axis) + 0.5f * (-moved / dt);
    // Computed from the drag's start rather than the last position, so the resistance is applied
    // once and does not pile up with each move.
    PaneAxis(target, axis) = PaneResisted(
        PaneAxis(posAtStart_, axis) - (PaneAxis(at, axis) - PaneAxis(touchStart_, axis)), PaneAxis(max, axis));
  }
  if (dt > 0) lastMoveTime_ = now;
  lastTouch_ = at;
  Apply(target);
}

void ScrollPane::Release() {
  tracking_ = false;
  if (!dragging_) return;
  dragging_ = false;
  // A finger that stopped before lifting throws nothing.
  if (Stage::inst().time() - lastMoveTime_ > 0.1) velocity_ = {};
  // Set even at zero speed, because content released past an end still has to spring back.
  coasting_ = true;
  // Content caught and thrown again before the next tick still has its ticker; a second one would
  // move it twice per frame.
  if (ticking_) return;
  ticking_ = true;
  // The weak pointer lets the pane die while its ticker is still on the stage.
  Stage::inst().AddTicker([weak = weak_from_this()](float deltaTime) {
    auto pane = weak.lock();
    if (!pane) return false;
    pane->ticking_ = pane->Coast(deltaTime);
    return pane->ticking_;
  });
}

bool ScrollPane::Coast(float deltaTime) {
  if (!coasting_ || owner_.expired()) return false;
  const auto max = maxPosition();
  scenix::Vector2 target = pos_;
  bool settled = true;
  for (int axis = 0; axis < 2; ++axis) {
    if (!Along(axis)) continue;
    float& at = PaneAxis(target, axis);
    float& speed = PaneAxis(velocity_, axis);
    const float end = std::clamp(at, 0.0f, PaneAxis(max, axis));
    if (at != end) {
      // Past an end: the speed dies fast and a spring pulls the content back.
      speed *= std::pow(0.001f, deltaTime);
      at += speed * deltaTime;
      // The cap of 1 makes a long frame land on the end instead of swinging past it: 0.1 s would
      // give a share of 1.2.
      at += (end - at) * std::min(1.0f, deltaTime * kSpringRate);
      if (std::abs(end - at) < 0.5f && std::abs(speed) < kStopSpeed) {
        at = end;
        speed = 0;
      } else {
        settled = false;
      }
      continue;
    }
    if (std::abs(speed) < kStopSpeed) {
      speed = 0;
      continue;
    }
    // This may carry the content past an end; the next tick then takes the spring branch.
    at += speed * deltaTime;
    speed *= std::pow(kCoastKeptPerSecond, deltaTime);
    settled = false;
  }
  Apply(target);
  if (settled) coasting_ = false;
  // Returns the flag rather than `settled`, so a scroll handler that calls SetPosition during
  // Apply also ends the ticker.
  return coasting_;
}

}  // namespace paneui
