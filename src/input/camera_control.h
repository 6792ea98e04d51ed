#pragma once
// CameraControl: an editor-style camera rig. While the primary pointer is held on the scene (not on a UI
// element) it turns the rig about the world's vertical axis through the origin by the "Mouse X" axis, or
// in slide mode moves it along its own up axis by the "Mouse Y" axis, held inside a box. Editor() and
// ResetEditor() lift the rig 300 units for the editing view and bring it back, in position tweens.

#include <memory>

#include "scenix/camera.h"
#include "scenix/component.h"
#include "scenix/quaternion.h"
#include "scenix/vector.h"

class CameraControl : public scenix::MonoBehaviour {
 public:
  std::shared_ptr<scenix::Camera> mainCamera;
  scenix::Vector3 _localPosition;
  scenix::Quaternion _localRotation = scenix::Quaternion::identity;
  float rotationSpeed = 20.0f;
  float zoomSpeed = 10.0f;
  float zoomMin = -10.0f;
  float zoomMax = 10.0f;
  float panSpeed = 10.0f;
  scenix::Vector3 translateMin;
  scenix::Vector3 translateMax;
  float orthographicSize = 12.0f;
  float fieldOfView = 60.0f;
  scenix::Vector3 flipAxis{0.0f, 1.0f, 0.0f};
  bool stopDragging = true;
  bool stopZoom = true;
  bool stopTranslate = false;
  bool translateRotate = true;
  float zoom = 0.0f;
  scenix::Vector3 transPosition;

  void Awake() override;
  void Update() override;
  void Editor(float duration);
  void ResetEditor(float duration);
};
