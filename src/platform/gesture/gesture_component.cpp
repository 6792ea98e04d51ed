/*
 * Feeds one recognizer per component with each frame's touches, or with the mouse standing in when
 * there are none, and reports through a hub that all components share. Picking and UI tests are
 * plugged into the recognizer at construction.
 */
#include "gesture/gesture_component.h"

#include "scenix/component_registry.h"
#include "scenix/input.h"
#include "scenix/time.h"

namespace gesture {
namespace {

using scenix::Input;
using scenix::Touch;
using scenix::TouchPhase;

// The mouse as finger 0, for desktops; none when the button is neither down nor released this frame.
bool MouseAsTouch(Touch& touch, scenix::Vector2& last) {
  bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0), up = Input::GetMouseButtonUp(0);
  if (!down && !held && !up) return false;
  scenix::Vector3 p = Input::mousePosition();
  touch.fingerId = 0;
  touch.position = {p.x, p.y};
  // The last position is updated only while the button is active, so a new press must not be
  // measured from it: a release at (100, 100) and a press at (400, 300) would otherwise give a
  // false move of (300, 200).
  touch.deltaPosition = down ? scenix::Vector2::zero : touch.position - last;
  touch.phase = down ? TouchPhase::Began
                : up ? TouchPhase::Ended
                : touch.deltaPosition == scenix::Vector2::zero ? TouchPhase::Stationary : TouchPhase::Moved;
  last = touch.position;
  return true;
}

}  // namespace

EventHub& GestureComponent::Events() {
  // Never destroyed: listeners held by statics unsubscribe from it during the process's exit.
  static EventHub* hub = new EventHub;
  return *hub;
}

GestureComponent::GestureComponent() : recognizer_(Events()) {
  recognizer_.SetPicker([](const scenix::Vector2& point, bool, const GestureSettings& settings) {
    return PickSceneNode(point, settings);
  });
  recognizer_.SetUiTouchQuery([](const scenix::Vector2& point) { return IsOverUi(point); });
}

void GestureComponent::Update() {
  frame_ = Input::touches();
  Touch mouse;
  // The mouse is consulted only when no finger is present, so the two never mix in one frame.
  if (frame_.empty() && MouseAsTouch(mouse, mouse_last_)) frame_.push_back(mouse);
  recognizer_.Process(frame_, scenix::Time::unscaledTime());
}

void RegisterGestureComponents() {
  scenix::ComponentRegistry::RegisterHostMade<GestureComponent, scenix::MonoBehaviour>("GestureComponent")
      .LuaName("GF.Input.GestureRecognizer");
}

}  // namespace gesture
