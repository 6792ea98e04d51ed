/*
 * Turns pointer, wheel and pinch input into orbiting and zooming, one frame at a time. Update runs
 * the touch steps in a fixed order: the pointer step sets the rotation state that the inertia step
 * reads, and the drift step corrects the zoom that wheel and pinch have just written. The timed
 * zoom comes last and also runs while touch is disabled, so its value wins for the frame. Zoom
 * reads and writes go through Cam(), which throws when there is no live camera, so cam must be set
 * before Start.
 */
#include "input/screen_touch.h"

#include <algorithm>
#include <stdexcept>

#include "physics/physics.h"
#include "scenix/game_object.h"
#include "scenix/input.h"
#include "scenix/time.h"
#include "scenix/transform.h"
#include "tween/position_tween.h"

using scenix::Input;
using scenix::Time;
using scenix::TouchPhase;
using scenix::Vector3;

namespace {

constexpr float kLookAtSeconds = 0.3f;
constexpr float kDriftPerSecond = 2.0f;
constexpr float kPinchStepLimit = 0.2f;

}  // namespace

scenix::Camera& ScreenTouch::Cam() const {
  if (!scenix::IsAlive(cam)) throw std::runtime_error("ScreenTouch: cam is not set");
  return *cam;
}

float ScreenTouch::ZoomValue() const {
  const scenix::Camera& c = Cam();
  return c.orthographic ? c.orthographicSize : c.fieldOfView;
}

void ScreenTouch::SetZoomValue(float value) {
  scenix::Camera& c = Cam();
  (c.orthographic ? c.orthographicSize : c.fieldOfView) = value;
}

// A duration of 0 marks "no zoom running", so passing 0 leaves the zoom as it is and stops a
// running one. A new call replaces the old zoom and starts from the value reached so far.
void ScreenTouch::CameraZoom(float dur, float zoom) {
  _zoomDuration = dur;
  _zoomTime = 0.0f;
  _startZoom = ZoomValue();
  _endZoom = zoom;
}

void ScreenTouch::CameraLookAt(const Vector3& pos) {
  tween::Move(gameObject().transformPtr(), transform().position() + (pos - Vector3::zero), kLookAtSeconds, false);
}

void ScreenTouch::Start() {
  transform().LookAt(lookAtPos);
  SetZoomValue(defaultZoom);
}

void ScreenTouch::Update() {
  if (_enabled) {
    PointerHandling();
    WheelZoom();
    PinchZoom();
    RotationInertia();
    ZoomLimit();
  }
  ScriptedZoom();
}

void ScreenTouch::OrbitBy(float degrees) {
  transform().RotateAround(Vector3::zero, Vector3::up, degrees);
  transform().LookAt(lookAtPos);
}

// A zero lastMousePosition means "no previous point". The press leaves it zero, the first held
// frame stores the pointer and gets dx = 0, and orbiting starts with the next movement, so a new
// drag never jumps from the old one's end.
void ScreenTouch::PointerHandling() {
  if (Input::touchCount() == 2) {
    lastMousePosition = Vector3::zero;  // a pinch never orbits
    return;
  }
  const Vector3 pointer = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) {
    scenix::Ray ray = Cam().ScreenPointToRay(pointer);
    auto hits = scenix::Physics::RaycastAll(ray, rayDistance, enemyLayer);
    if (!hits.empty() && hitEnemyCall) hitEnemyCall(std::move(hits));
    lastMousePosition = Vector3::zero;
  } else if (Input::GetMouseButton(0)) {
    if (lastMousePosition == Vector3::zero) lastMousePosition = pointer;
    float dx = pointer.x - lastMousePosition.x;
    if (dx == 0.0f) return;
    lastMousePosition = pointer;
    // Moving 10 pixels in a 0.02 s frame at rotationSpeed 1 turns the rig by 0.2 degrees.
    OrbitBy(dx * (Time::deltaTime() * rotationSpeed));
    _isRotating = true;
  } else if (Input::GetMouseButtonUp(0)) {
    lastMousePosition = Vector3::zero;
    _isRotating = false;
    _rotateEndTime = Time::time() + inertiaTime;
  }
}

void ScreenTouch::WheelZoom() {
  float axis = Input::GetAxis("Mouse ScrollWheel");
  // std::clamp needs minTouchZoom <= maxTouchZoom. With the defaults an axis of 0.1 takes a zoom
  // of 12 to 11.7.
  if (axis != 0.0f) SetZoomValue(std::clamp(ZoomValue() - axis * zoomSpeed, minTouchZoom, maxTouchZoom));
}

void ScreenTouch::PinchZoom() {
  if (Input::touchCount() != 2) return;
  const scenix::Touch& first = Input::GetTouch(0);
  const scenix::Touch& second = Input::GetTouch(1);
  float distance = scenix::Vector2::Distance(first.position, second.position);
  // The second finger's arrival sets the base distance; without it the first step would measure
  // against the previous pinch.
  if (second.phase == TouchPhase::Began) {
    initialFingerDistance = distance;
    return;
  }
  if (first.phase != TouchPhase::Moved || second.phase != TouchPhase::Moved) return;
  float d = distance - initialFingerDistance;
  initialFingerDistance = distance;
  // The cap limits one frame to 0.2 * zoomSpeed, 0.6 with the defaults, however far the fingers
  // moved. Spreading them makes d positive and lowers the zoom value.
  d = d < 0.0f ? std::max(d, -kPinchStepLimit) : std::min(d, kPinchStepLimit);
  SetZoomValue(std::clamp(ZoomValue() - d * zoomSpeed, minTouchZoom, maxTouchZoom));
}

void ScreenTouch::RotationInertia() {
  const Vector3 pointer = Input::mousePosition();
  if (_isRotating) {
    if (_preMousePos == Vector3::zero) _preMousePos = pointer;
    _currentRotateSpeed = (pointer.x - _preMousePos.x) * inertiaSpeed;
    _preMousePos = pointer;
  } else if (_currentRotateSpeed != 0.0f) {
    // inertiaTime cancels out, leaving the seconds since release: released at 100 with inertiaTime
    // 5, _rotateEndTime is 105, and at 100.25 t is 0.25, so a quarter of the remaining speed goes
    // in that frame. From t = 1 the speed is exactly 0 and this branch stops.
    float t = inertiaTime - _rotateEndTime + Time::time();
    _currentRotateSpeed = _currentRotateSpeed + (0.0f - _currentRotateSpeed) * std::clamp(t, 0.0f, 1.0f);
    transform().RotateAround(Vector3::zero, Vector3::up, _currentRotateSpeed * Time::deltaTime());
    transform().LookAt(lookAtPos);
  }
}

void ScreenTouch::ZoomLimit() {
  _curZoom = ZoomValue();
  if (_curZoom > maxZoom) {
    _curZoom -= kDriftPerSecond * Time::deltaTime();
  } else if (_curZoom < minZoom) {
    _curZoom += kDriftPerSecond * Time::deltaTime();
  }
  SetZoomValue(_curZoom);
}

void ScreenTouch::ScriptedZoom() {
  if (_zoomDuration == 0.0f) return;
  _zoomTime += Time::unscaledDeltaTime();
  // From 12 to 6 over 2 seconds, the value after 0.5 seconds is 12 - 6 * 0.25 = 10.5.
  SetZoomValue(_startZoom + (_endZoom - _startZoom) * std::clamp(_zoomTime / _zoomDuration, 0.0f, 1.0f));
  if (_zoomTime >= _zoomDuration) {
    _zoomDuration = 0.0f;
    SetZoomValue(_endZoom);
  }
}
