#pragma once
// ScreenTouch: the battle-map camera under the player's hand. It sits on the camera rig: a drag of the
// primary pointer orbits the rig about the world's vertical axis through the origin (with inertia that
// fades within one second of game time after the release), the wheel and a two-finger pinch zoom the
// camera in `cam` within hard limits, and a zoom outside the comfortable range drifts back at 2 units
// per second. A tap casts a pick ray and hands every hit to the registered callback. Scripts start
// timed zooms (on unscaled time) and short rig moves.
//
// The zoom value is the camera's orthographic size when it is orthographic, else its field of view;
// the choice is made anew at every read and write.

#include <functional>
#include <memory>
#include <vector>

#include "physics/raycast_hit.h"
#include "scenix/camera.h"
#include "scenix/component.h"
#include "scenix/quaternion.h"
#include "scenix/vector.h"

class ScreenTouch : public scenix::MonoBehaviour {
 public:
  using HitCall = std::function<void(std::vector<scenix::RaycastHit>)>;

  scenix::Vector3 lastMousePosition;
  scenix::Vector3 lookAtPos;
  float rotationSpeed = 1.0f;
  HitCall hitEnemyCall;
  float rayDistance = 1000.0f;
  int enemyLayer = 0;
  float zoomSpeed = 3.0f;
  float minZoom = 5.0f;
  float maxZoom = 20.0f;
  float maxTouchZoom = 22.0f;
  float minTouchZoom = 4.0f;
  float defaultZoom = 12.0f;
  float inertiaTime = 5.0f;
  float inertiaSpeed = 2.0f;
  float _zoomTime = 0.0f;
  float _zoomDuration = 0.0f;
  float _startZoom = 0.0f;
  float _endZoom = 0.0f;
  float initialFingerDistance = 0.0f;
  bool _enabled = true;
  bool _isRotating = false;
  float _currentRotateSpeed = 0.0f;
  scenix::Vector3 _preMousePos;
  float _rotateEndTime = 0.0f;
  float _curZoom = 0.0f;
  std::shared_ptr<scenix::Camera> cam;

  void RegisterHitEnemy(HitCall call) { hitEnemyCall = std::move(call); }
  void ChangeTouchEnable(bool enable) { _enabled = enable; }
  void CameraZoom(float dur, float zoom);
  void CameraZoomToDefault(float dur) { CameraZoom(dur, defaultZoom); }
  // Moves the rig by pos's offset from the world origin, in a 0.3 s position tween.
  void CameraLookAt(const scenix::Vector3& pos);

  void Start() override;
  void Update() override;

 private:
  scenix::Camera& Cam() const;
  float ZoomValue() const;
  void SetZoomValue(float value);
  void OrbitBy(float degrees);

  void PointerHandling();
  void WheelZoom();
  void PinchZoom();
  void RotationInertia();
  void ZoomLimit();
  void ScriptedZoom();
};
