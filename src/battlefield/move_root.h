#pragma once
// MoveRoot: the movement the scripts command for units, projectiles and the main tower. One move type
// at a time, run once per frame on the game's scaled frame time:
//   0 none
//   1 walk to target at speed, turning about the vertical axis; within 0.5 it stops and calls moveEndCall
//     once (cleared after it returns); the step is not clipped, so a fast walk can overshoot
//   2 knock-back away from target, the speed multiplied by impactAttenuation each frame; below 1 it
//     walks on to target (type 1)
//   3 straight along dir at speed, without end
//   4 the main tower's fall from where it began to target, eased (slow start), timed by the game clock;
//     gravity is off on its rigid body meanwhile and back on at the end, when moveEndCall runs
// A fall with no usable duration (start on the target, or speed 0) lands on the target at its next frame.

#include <functional>

#include "scenix/component.h"
#include "scenix/vector.h"

namespace GF {

class MoveRoot final : public scenix::MonoBehaviour {
  // Read every frame: held here so that a frame reaches the transform without going through the object,
  // and first, beside the move's own fields, so that a frame's step reads one neighbourhood.
  scenix::Transform* moved_ = nullptr;

 public:
  using Callback = std::function<void()>;

  float mass = 0;
  float speed = 0;
  scenix::Vector3 dir;
  scenix::Vector3 target;
  int preMoveType = 0;
  int moveType = 0;
  Callback moveEndCall;
  float impactVelocity = 0;
  float impactAttenuation = 0;
  float _mainTowerFallSpeed = 2;
  scenix::Vector3 _mainTowerStartPos;
  float _startTime = 0;

  void SetAndMoveTo(const scenix::Vector3& tar, float speed, Callback callback);
  void MoveToTarget(Callback callback);
  void SetDirectionAndSpeed(const scenix::Vector3& direction, float speed);
  void SetTargetAndSpeed(const scenix::Vector3& tar, float speed);
  void SetTarget(const scenix::Vector3& tar) { target = tar; }
  void SetSpeed(float value) { speed = value; }
  void PauseMove();
  void ResumeMove();
  void Stop();
  void Release();
  void KnockBack(float impactForce, float impactAttenuation);
  // Needs a Rigidbody on the game object: without one it throws std::logic_error and starts nothing.
  void FallTowerToTarget(const scenix::Vector3& tar, float spd, Callback callback);

  void Awake() override;
  void Update() override;

 private:
  void Walk(float dt);
  void KnockBackStep(float dt);
  void Fall();
  void SetGravity(bool on);
  // Calls moveEndCall if set, then clears it (a move started inside keeps its own fields, not its callback).
  void FinishCall();

};

}  // namespace GF
