// The listener's forwarding handlers: one per recognizer event, each reducing the gesture record to
// the numbers its list takes. Drag events are dropped for more than one finger.

#include "input/gesture_listener.h"

namespace GF::Input {

using gesture::Gesture;
using gesture::GestureEvent;

// Subscribes one handler and keeps its id, without which Unsubscribe() could not end it. The
// handler holds a plain `this`, so it must not outlive the listener.
template <class F>
void GestureListener::Forward(GestureEvent event, F forward) {
  subscriptions_.push_back(gesture::GestureComponent::Events().Subscribe(event, [this, forward](const Gesture& g) {
    // A destroyed component can stay in memory while a shared pointer holds it; its handlers then
    // do nothing.
    if (!IsDestroyed()) forward(*this, g);
  }));
}

// Adds a full set of handlers and removes none. The constructor makes the first set, so one
// further call delivers each gesture twice to a script's handler until Unsubscribe() drops both
// sets.
void GestureListener::InitDelegate() {
  using L = GestureListener;
  // The three helpers take a pointer to a member list and look it up on `self` when the event
  // arrives, so script handlers added later are reached.
  auto none = [](EventList<> L::*list) {
    return [list](L& self, const Gesture&) {
      if ((self.*list).IsSet()) (self.*list).Raise();
    };
  };
  // With oneFingerOnly, a record with touchCount 2 is dropped, while one finger at (100, 200)
  // raises (100, 200).
  auto position = [](EventList<float, float> L::*list, bool oneFingerOnly = false) {
    return [list, oneFingerOnly](L& self, const Gesture& g) {
      if (oneFingerOnly && g.touchCount > 1) return;
      if ((self.*list).IsSet()) (self.*list).Raise(g.position.x, g.position.y);
    };
  };
  auto pinch = [](EventList<float, float> L::*list) {
    return [list](L& self, const Gesture& g) {
      if ((self.*list).IsSet()) (self.*list).Raise(g.deltaPinch, g.deltaTime);
    };
  };

  Forward(GestureEvent::PinchIn, pinch(&L::OnPinchInEvent));
  Forward(GestureEvent::PinchEnd, none(&L::OnPinchEndEvent));
  Forward(GestureEvent::PinchOut, pinch(&L::OnPinchOutEvent));
  Forward(GestureEvent::Pinch, pinch(&L::OnPinchEvent));
  Forward(GestureEvent::Drag, position(&L::OnDragEvent, true));
  Forward(GestureEvent::DragStart, position(&L::OnDragStartEvent, true));
  // Written out because its list takes four numbers; it repeats the one-finger rule of the other
  // drag events.
  Forward(GestureEvent::DragEnd, [](L& self, const Gesture& g) {
    if (g.touchCount > 1 || !self.OnDragEndEvent.IsSet()) return;
    self.OnDragEndEvent.Raise(g.position.x, g.position.y, g.deltaPosition.x, g.deltaPosition.y);
  });
  Forward(GestureEvent::SimpleTap, position(&L::OnSimpleTapEvent));
  Forward(GestureEvent::DoubleTap, position(&L::OnDoubleTapEvent));
  Forward(GestureEvent::LongTapStart, position(&L::OnLongTapStartEvent));
  Forward(GestureEvent::LongTapEnd, none(&L::OnLongTapEndEvent));
  Forward(GestureEvent::LongTap, [](L& self, const Gesture& g) {
    if (self.OnLongTapEvent.IsSet()) self.OnLongTapEvent.Raise(g.position.x, g.position.y, g.deltaTime);
  });
  Forward(GestureEvent::TouchStart2Fingers, none(&L::OnTouchStart2FingersEvent));
  // OnTouchEnd2FingersEvent is raised by the end of a two-finger drag.
  Forward(GestureEvent::DragEnd2Fingers, none(&L::OnTouchEnd2FingersEvent));
  Forward(GestureEvent::TouchStart, position(&L::OnTouchStartEvent));
  Forward(GestureEvent::TouchUp, position(&L::OnTouchUpEvent));
  Forward(GestureEvent::OverUIElement, none(&L::OnOverUIElementEvent));
  Forward(GestureEvent::UIElementTouchUp, none(&L::OnUIElementTouchUpEvent));
  Forward(GestureEvent::Swipe, position(&L::OnSwipeEvent));
  Forward(GestureEvent::SwipeStart, position(&L::OnSwipeStartEvent));
  Forward(GestureEvent::SwipeEnd, position(&L::OnSwipeEndEvent));
  Forward(GestureEvent::Swipe2Fingers, none(&L::OnSwipe2FingersEvent));
  Forward(GestureEvent::SwipeEnd2Fingers, none(&L::OnSwipe2FingersEndEvent));
  Forward(GestureEvent::SwipeStart2Fingers, none(&L::OnSwipe2FingersStartEvent));
  Forward(GestureEvent::Cancel, none(&L::OnCancelEvent));
  Forward(GestureEvent::Cancel2Fingers, none(&L::OnCancel2FingersEvent));
  Forward(GestureEvent::TouchDown, position(&L::OnTouchDownEvent));
}

}  // namespace GF::Input
