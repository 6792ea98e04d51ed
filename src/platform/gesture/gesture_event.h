#pragma once
// The recognizer's events and the record each one carries.

#include <array>
#include <memory>
#include <string_view>

#include "scenix/vector.h"

namespace scenix {
class Camera;
class GameObject;
}  // namespace scenix

namespace gesture {

enum class GestureEvent {
  // One finger.
  TouchStart,    // a finger went down
  TouchDown,     // every later frame while it is down
  TouchUp,       // it went up (after the gesture's own end event)
  Cancel,        // its gesture was cut short (the touch was canceled, or a second finger landed)
  SimpleTap,
  DoubleTap,
  LongTapStart,
  LongTap,       // every frame of a long tap after its start
  LongTapEnd,
  DragStart,     // moving, having started on a picked object
  Drag,
  DragEnd,
  SwipeStart,    // moving, having started on nothing picked
  Swipe,
  SwipeEnd,
  // Two fingers.
  TouchStart2Fingers,
  Cancel2Fingers,  // a two-finger gesture was cut short (a third finger, or a canceled touch)
  Pinch,           // the distance between the fingers changed
  PinchIn,         // ... and they came closer
  PinchOut,        // ... and they moved apart
  PinchEnd,
  DragEnd2Fingers,  // a two-finger drag (both on a picked object, moving together) ended
  SwipeStart2Fingers,
  Swipe2Fingers,
  SwipeEnd2Fingers,
  // UI mode.
  OverUIElement,     // a finger is down on a UI element
  UIElementTouchUp,  // that finger went up
};

inline constexpr int kGestureEventCount = 27;

std::string_view GestureEventName(GestureEvent event);

enum class SwipeDirection { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };

struct Gesture {
  int fingerIndex = 0;  // finger id (the first finger's, for two-finger gestures)
  int touchCount = 0;   // fingers on the screen
  scenix::Vector2 startPosition;
  scenix::Vector2 position;       // the finger's position, or the fingers' midpoint for two
  scenix::Vector2 deltaPosition;  // since the recognizer's previous report of this gesture
  float actionTime = 0.0f;        // seconds since the gesture started
  float deltaTime = 0.0f;         // seconds since the recognizer's previous report
  float deltaPinch = 0.0f;        // change of the fingers' distance since the previous report (+ apart)
  float twoFingerDistance = 0.0f;
  SwipeDirection swipe = SwipeDirection::None;  // of the whole movement, on the end events
  float swipeLength = 0.0f;
  scenix::Vector2 swipeVector;
  std::shared_ptr<scenix::GameObject> pickedObject;
  std::shared_ptr<scenix::Camera> pickedCamera;
  bool isGuiCamera = false;
  bool isOverGui = false;  // the touch began over a UI element
};

}  // namespace gesture
