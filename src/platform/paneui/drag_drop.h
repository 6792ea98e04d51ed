#pragma once
// Dragging widgets. A draggable widget follows a touch that began on it (or inside it) once the touch
// moves past TouchDispatch::kClickSlop: it takes the touch over (so no click and no scroll pane take it),
// hears "onDragStart", then "onDragMove" as it moves with the finger. When the touch ends, the widget
// under the finger (the dragged one left out) gets "onDrop", bubbling up from it, with the dragged
// widget as `item`; then the dragged widget hears "onDragEnd". It stays where it was dropped: a game
// that wants it back, or in its new slot, places it from either event. The innermost draggable widget
// under a touch is the one dragged.

#include <memory>
#include <vector>

#include "paneui/event_context.h"
#include "scenix/vector.h"

namespace paneui {

class UIObject;

class DragDrop {
 public:
  // What a draggable widget does with an event it hears (UIObject::Dispatch calls it).
  static void Handle(UIObject& object, EventContext& context);
  // The widget a touch drags; null when it drags none.
  static std::shared_ptr<UIObject> Dragged(int touchId);

 private:
  struct Drag {
    int touchId;
    std::weak_ptr<UIObject> source;
    scenix::Vector2 startPoint;     // root units
    scenix::Vector2 startPosition;  // the widget's, in its parent
    bool dragging = false;
  };
  static std::vector<Drag>& Drags();
  static Drag* Find(int touchId);
  static void Begin(UIObject& object, const EventContext& context);
  static void Move(UIObject& object, EventContext& context, Drag& drag);
  static void End(UIObject& object, const EventContext& context);
};

}  // namespace paneui
