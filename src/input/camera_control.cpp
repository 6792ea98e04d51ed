/*
 * Moves a camera rig from the mouse axes and shifts it vertically in tweens. Each Update passes a
 * chain of early exits, so a frame applies one motion at most: the turn, or the clamped slide.
 */
#include "input/camera_control.h"

#include <algorithm>

#include "gesture/picking.h"
#include "scenix/game_object.h"
#include "scenix/input.h"
#include "scenix/transform.h"
#include "tween/position_tween.h"

namespace {

constexpr float kEditorLift = 300.0f;

}  // namespace

using scenix::Input;
using scenix::Vector3;

// Zero and identity stand for "not set": a value given beforehand is kept.
void CameraControl::Awake() {
  if (_localPosition == Vector3::zero) _localPosition = transform().localPosition();
  if (_localRotation == scenix::Quaternion::identity) _localRotation = transform().localRotation();
}

void CameraControl::Update() {
  const Vector3 pointer = Input::mousePosition();
  if (gesture::IsOverUi({pointer.x, pointer.y})) return;
  // True, the default, lets the pointer move the rig; false blocks it.
  if (!stopDragging) return;
  if (!Input::GetMouseButton(0)) return;
  scenix::Transform& rig = transform();
  if (translateRotate) {
    rig.RotateAround(Vector3::zero, Vector3::up, rotationSpeed * Input::GetAxis("Mouse X"));
    return;
  }
  if (stopTranslate) return;
  rig.Translate(Vector3(0.0f, -(panSpeed * Input::GetAxis("Mouse Y") * flipAxis.y), 0.0f), scenix::Space::Self);
  Vector3 p = rig.position();
  // std::clamp needs low <= high, so the upper limit is raised to the lower: limits 5 and 0 pin
  // the axis to 5.
  transPosition = Vector3(std::clamp(p.x, translateMin.x, std::max(translateMin.x, translateMax.x)),
                          std::clamp(p.y, translateMin.y, std::max(translateMin.y, translateMax.y)),
                          std::clamp(p.z, translateMin.z, std::max(translateMin.z, translateMax.z)));
  rig.set_position(transPosition);
}

void CameraControl::Editor(float duration) {
  tween::MoveY(gameObject().transformPtr(), transform().position().y + kEditorLift, duration, false);
}

// Measured from the current height: called 100 units into a lift, it aims 200 below the start.
void CameraControl::ResetEditor(float duration) {
  tween::MoveY(gameObject().transformPtr(), transform().position().y - kEditorLift, duration, false);
}
