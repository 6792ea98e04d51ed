/*
 * Turns a touch on a widget into a drag, moves the widget with it and reports a drop. Begin
 * records the touch and both start points, Move makes the record a real drag once the finger has
 * gone far enough, and End removes it and looks for a target. The records are shared by the whole
 * program, one per touch id, and event listeners may change them while a handler is running.
 */
#include "paneui/drag_drop.h"

#include <algorithm>
#include <cmath>

#include "paneui/object.h"
#include "paneui/root.h"
#include "paneui/stage.h"

namespace paneui {

std::vector<DragDrop::Drag>& DragDrop::Drags() {
  static std::vector<Drag> drags;
  return drags;
}

// The result points into the vector, so a push or erase there can invalidate it; look the drag up
// again after listeners have run.
DragDrop::Drag* DragDrop::Find(int touchId) {
  auto& drags = Drags();
  auto it = std::find_if(drags.begin(), drags.end(), [touchId](const Drag& d) { return d.touchId == touchId; });
  return it == drags.end() ? nullptr : &*it;
}

std::shared_ptr<UIObject> DragDrop::Dragged(int touchId) {
  const Drag* drag = Find(touchId);
  return drag && drag->dragging ? drag->source.lock() : nullptr;
}

void DragDrop::Handle(UIObject& object, EventContext& context) {
  if (context.sender().get() != &object) return;
  const int touchId = context.input().touchId;
  if (context.type() == events::kTouchBegin) {
    Begin(object, context);
    return;
  }
  Drag* drag = Find(touchId);
  if (!drag || drag->source.lock().get() != &object) return;
  if (context.type() == events::kTouchMove) {
    Move(object, context, *drag);
  } else if (context.type() == events::kTouchEnd) {
    End(object, context);
  }
}

void DragDrop::Begin(UIObject& object, const EventContext& context) {
  const int touchId = context.input().touchId;
  Drag* drag = Find(touchId);
  // The begin bubbles outwards: a draggable widget inside this one heard it first and keeps it.
  if (drag) {
    auto source = drag->source.lock();
    if (source && !drag->dragging && source.get() != &object && object.Contains(source.get())) return;
    // Any other record left under this touch id is dropped, which keeps it to one per touch.
    std::erase_if(Drags(), [touchId](const Drag& d) { return d.touchId == touchId; });
  }
  Drags().push_back({touchId, object.weak_from_this(), context.input().position, {object.x(), object.y()}});
}

void DragDrop::Move(UIObject& object, EventContext& context, Drag& drag) {
  const scenix::Vector2 point = context.input().position;
  // Movement is counted from the start, not from the last event: a widget at (10, 20) whose touch
  // went from (100, 100) to (130, 90) is placed at (40, 10).
  const scenix::Vector2 moved{point.x - drag.startPoint.x, point.y - drag.startPoint.y};
  auto self = object.shared_from_this();
  if (!drag.dragging) {
    if (std::hypot(moved.x, moved.y) <= TouchDispatch::kClickSlop) return;
    // Set before the start event goes out, so that Dragged already returns the widget to its
    // listeners.
    drag.dragging = true;
    const int touchId = drag.touchId;
    context.StopPropagation();  // a scroll pane above must not take the touch as well
    Stage::inst().touches().TakeOver(touchId, self);
    SendEvent(self, events::kDragStart, context.input());
    Drag* still = Find(touchId);  // a listener may have ended the drag
    if (!still || still->source.lock() != self) return;
    object.SetPosition(still->startPosition.x + moved.x, still->startPosition.y + moved.y);
    SendEvent(self, events::kDragMove, context.input());
    return;
  }
  object.SetPosition(drag.startPosition.x + moved.x, drag.startPosition.y + moved.y);
  SendEvent(self, events::kDragMove, context.input());
}

void DragDrop::End(UIObject& object, const EventContext& context) {
  const int touchId = context.input().touchId;
  const Drag* drag = Find(touchId);
  const bool dragging = drag && drag->dragging;
  // The record goes before the events are sent, so Dragged gives null for this touch in drop and
  // drag end listeners unless a new drag has begun.
  std::erase_if(Drags(), [touchId](const Drag& d) { return d.touchId == touchId; });
  if (!dragging) return;
  auto self = object.shared_from_this();
  // What lies under the finger, the dragged widget (and what it holds) left out.
  const bool wasVisible = object.visible();
  // A hidden child gets no hit entry; left visible, the widget under the finger could itself be
  // found as the target. Restoring wasVisible keeps a widget hidden if it was hidden before.
  object.SetVisible(false);
  auto target = UIRoot::inst()->HitTest(context.input().position);
  object.SetVisible(wasVisible);
  if (target) {
    auto drop = std::make_shared<EventContext>(target, std::string(events::kDrop), context.input());
    drop->item = self;
    BubbleEvent(drop);
  }
  // Sent with or without a target, and after the drop event when there is one.
  SendEvent(self, events::kDragEnd, context.input());
}

}  // namespace paneui
