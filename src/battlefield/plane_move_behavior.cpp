/*
 * Steers a flyer with two loops that meet in targetPos: the GetPos routine writes it at intervals
 * and Update turns and moves towards it each frame. StartArroundMove fills in the box and speed
 * before it starts the routine, which reads them on every draw.
 */
#include "battlefield/plane_move_behavior.h"

#include <algorithm>
#include <cmath>

#include "scenix/coroutine.h"
#include "scenix/game_object.h"
#include "scenix/quaternion.h"
#include "scenix/random.h"
#include "scenix/time.h"

namespace GF {
namespace {

using scenix::Vector3;

constexpr float kTurnShare = 0.025f;

// The engine's spherical interpolation of vectors: the direction turns by t of the angle between them
// and the length moves linearly.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
  const float fromLength = from.magnitude();
  const float toLength = to.magnitude();
  const float length = fromLength + (toLength - fromLength) * t;
  // A vector of almost no length has no direction to turn, and dividing by its length would fail,
  // so the two are blended in a straight line.
  if (fromLength < Vector3::kEpsilon || toLength < Vector3::kEpsilon) return Vector3::LerpUnclamped(from, to, t);
  const Vector3 a = from / fromLength;
  const Vector3 b = to / toLength;
  // Rounding can push the dot product just past 1, where acos returns NaN.
  const float cosine = std::clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  if (angle < 1e-6f) return a * length;
  // The axis of the turn; for opposite directions any perpendicular one.
  Vector3 axis = Vector3::Cross(a, b);
  if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::Cross(a, std::abs(a.x) < 0.9f ? Vector3::right : Vector3::up);
  // AngleAxis takes degrees, hence the factor from radians. A target 90 degrees off turns the
  // flyer by 2.25 degrees in a frame.
  const scenix::Quaternion turn = scenix::Quaternion::AngleAxis(angle * t * 57.29578f, axis.normalized());
  return (turn * a) * length;
}

}  // namespace

void PlaneMoveBehavior::StartArroundMove(float /*speed*/, const Vector3& /*pos*/, float /*dis*/, float /*max*/,
                                         float /*min*/) {
  speed = 8;
  towerPos = Vector3::zero;
  stopMove = false;
  ppDis = 15;
  maxHeight = 15;
  minHeight = 14;
  StartCoroutine(GetPos());
}

scenix::Routine PlaneMoveBehavior::GetPos() {
  for (;;) {
    _targetPos = targetPos;
    const float x = scenix::Random::Range(-ppDis, ppDis);
    const float y = scenix::Random::Range(minHeight, maxHeight);
    const float z = scenix::Random::Range(-ppDis, ppDis);
    const Vector3 candidate = towerPos + Vector3(x, y, z);
    // Too close to the last target: the old one stays in force and a new draw follows after a
    // short wait, which keeps the loop from holding up the frame. The initial (40,40,40) is over
    // 43 units from the whole box, so the first draw is accepted.
    if (Vector3::Distance(candidate, _targetPos) < 10) {
      co_yield std::make_shared<scenix::WaitForSeconds>(0.01f);
      continue;
    }
    targetPos = candidate;
    co_yield std::make_shared<scenix::WaitForSeconds>(0.5f);
  }
}

void PlaneMoveBehavior::Update() {
  if (stopMove) return;
  scenix::Transform& t = transform();
  const Vector3 d = (targetPos - t.position()).normalized();
  const Vector3 forward = Slerp(t.forward(), d, kTurnShare);
  t.set_rotation(scenix::Quaternion::LookRotation(forward));
  t.Translate(t.forward() * speed * scenix::Time::deltaTime(), scenix::Space::World);
}

}  // namespace GF
