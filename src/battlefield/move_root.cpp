/*
 * Runs one movement at a time as a small state machine. The command methods only store the target,
 * speed, callback and move type; Update reads the type each frame and hands over to the matching
 * step, which moves the transform. Walk and Fall end by themselves and report through FinishCall,
 * a knock-back turns into a walk, and the straight movement lasts until another command changes
 * the type.
 */
#include "battlefield/move_root.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "physics/rigidbody.h"
#include "scenix/game_object.h"
#include "scenix/time.h"

namespace GF {
namespace {

constexpr float kArrival = 0.5f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

void MoveRoot::SetAndMoveTo(const scenix::Vector3& tar, float value, Callback callback) {
  moveEndCall = std::move(callback);
  target = tar;
  speed = value;
  moveType = 1;
}

// Reuses the stored target and speed, so SetTargetAndSpeed or its single setters have to come
// first.
void MoveRoot::MoveToTarget(Callback callback) {
  moveEndCall = std::move(callback);
  moveType = 1;
}

void MoveRoot::SetDirectionAndSpeed(const scenix::Vector3& direction, float value) {
  dir = direction.normalized();
  speed = value;
  moveType = 3;
}

void MoveRoot::SetTargetAndSpeed(const scenix::Vector3& tar, float value) {
  target = tar;
  speed = value;
}

void MoveRoot::PauseMove() {
  preMoveType = moveType;
  moveType = 0;
}

// Walking, then PauseMove, gives moveType 0 and preMoveType 1; this puts 1 back and clears the
// saved type.
void MoveRoot::ResumeMove() {
  moveType = preMoveType;
  preMoveType = 0;
}

void MoveRoot::Stop() {
  moveType = 0;
  speed = 0;
}

void MoveRoot::Release() {
  moveEndCall = nullptr;
  moveType = 0;
}

// target, speed and moveEndCall are left alone, because the walk that follows the push uses them.
void MoveRoot::KnockBack(float impactForce, float attenuation) {
  impactVelocity = impactForce;
  impactAttenuation = attenuation;
  moveType = 2;
}

void MoveRoot::FallTowerToTarget(const scenix::Vector3& tar, float spd, Callback callback) {
  if (!GetComponent<scenix::Rigidbody>())
    throw std::logic_error("FallTowerToTarget: \"" + name() + "\" has no Rigidbody");
  _startTime = scenix::Time::time();
  _mainTowerFallSpeed = spd;
  _mainTowerStartPos = transform().position();
  moveEndCall = std::move(callback);
  SetGravity(false);
  target = tar;
  moveType = 4;
}

// Update uses moved_ unchecked for types 1 to 3, so Awake has to run before the first step.
void MoveRoot::Awake() { moved_ = &transform(); }

void MoveRoot::Update() {
  const float dt = scenix::Time::deltaTime();
  switch (moveType) {
    case 1:
      Walk(dt);
      break;
    case 2:
      KnockBackStep(dt);
      break;
    case 3:
      moved_->set_position(moved_->position() + dir * speed * dt);
      break;
    case 4:
      Fall();
      break;
    default:
      break;
  }
}

void MoveRoot::Walk(float dt) {
  scenix::Transform& t = *moved_;
  const scenix::Vector3 position = t.position();
  const scenix::Vector3 d = (target - position).normalized();
  // The height difference is left out so that the unit turns without tilting, although it still
  // moves towards the target in all three axes.
  t.set_rotation(scenix::Quaternion::LookRotation({target.x - position.x, 0, target.z - position.z}));
  // The unit is not snapped to the target. From 2 units away at speed 4 with frames of 0.1 s, four
  // steps leave 0.4, and the fifth frame ends the walk there.
  if (scenix::Vector3::Distance(position, target) > kArrival) {
    t.set_position(position + d * speed * dt);
    return;
  }
  // Cleared before the callback runs, so that a movement started inside it is not switched off
  // here.
  moveType = 0;
  FinishCall();
}

void MoveRoot::KnockBackStep(float dt) {
  scenix::Transform& t = *moved_;
  const scenix::Vector3 position = t.position();
  const scenix::Vector3 d = (position - target).normalized();
  t.set_position(position + d * dt * impactVelocity);
  impactVelocity *= impactAttenuation;
  // With a force of 10 and a factor of 0.5 the steps run at 10, 5, 2.5 and 1.25; the next value,
  // 0.625, is below 1 and the walk begins.
  if (impactVelocity < 1) moveType = 1;
}

void MoveRoot::Fall() {
  const float duration = scenix::Vector3::Distance(_mainTowerStartPos, target) / _mainTowerFallSpeed;
  // No usable duration: the fall is over at once.
  const float t = duration > 0 && std::isfinite(duration) ? Clamp01((scenix::Time::time() - _startTime) / duration)
                                                          : 1.0f;
  // Eases in along a quarter cosine. A fall of 10 units at speed 2 takes 5 s; after 2.5 s t is
  // 0.5, k is about 0.293 and the tower has dropped about 2.9 units.
  const float k = Clamp01(1 - std::cos(t * std::numbers::pi_v<float> * 0.5f));
  transform().set_position(_mainTowerStartPos + (target - _mainTowerStartPos) * k);
  if (t < 1) return;
  // Start plus difference can miss the target by rounding, so the end position is written exactly.
  transform().set_position(target);
  FinishCall();
  SetGravity(true);
  moveType = 0;
}

void MoveRoot::SetGravity(bool on) {
  if (auto body = GetComponent<scenix::Rigidbody>()) body->useGravity = on;
}

void MoveRoot::FinishCall() {
  if (!moveEndCall) return;
  // The copy keeps the function alive while it runs, even if the callback replaces or releases
  // moveEndCall.
  Callback call = moveEndCall;
  call();
  moveEndCall = nullptr;
}

}  // namespace GF
