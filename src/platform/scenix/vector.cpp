/*
 * Supplies the vector functions that need square roots, limits or comparisons. Templates shared by
 * the vector sizes do the normalizing, angles and stepping, and the members forward to them. Zero
 * lengths are caught before a division, so they give a defined result instead of NaN.
 */
#include "scenix/vector.h"

#include <algorithm>
#include <cmath>

namespace scenix {
namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// Below this product of squared lengths the angle between two vectors is taken as 0.
constexpr float kEpsilonNormalSqrt = 1e-15f;

float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

template <class V>
V NormalizedOrZero(const V& v) {
  const float mag = v.magnitude();
  return mag > V::kEpsilon ? v / mag : V{};
}

template <class V>
float AngleBetween(const V& from, const V& to) {
  const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  // Compared with the product of the two lengths, since the square root is already taken.
  if (denominator < kEpsilonNormalSqrt) return 0.0f;
  // Rounding can push the quotient slightly past 1, where acos would return NaN.
  const float cosine = std::clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosine) * kDegreesPerRadian;
}

// From 0 towards 10, a step of 3 gives 3 and a step of 12 gives exactly the target. A negative
// step moves away from it.
template <class V>
V StepTowards(const V& current, const V& target, float maxDistanceDelta) {
  const V delta = target - current;
  const float sqr = delta.sqrMagnitude();
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
  return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

}  // namespace

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }
Vector2 Vector2::normalized() const { return NormalizedOrZero(*this); }
float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
float Vector2::Angle(const Vector2& from, const Vector2& to) { return AngleBetween(from, to); }
Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  return StepTowards(current, target, maxDistanceDelta);
}

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }
Vector3 Vector3::normalized() const { return NormalizedOrZero(*this); }
float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
float Vector3::Angle(const Vector3& from, const Vector3& to) { return AngleBetween(from, to); }
Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  return StepTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqr = v.sqrMagnitude();
  // Comparing squares spares the root for short vectors. (3, 4, 0) has length 5 and becomes (1.5,
  // 2, 0) under a limit of 2.5.
  if (sqr <= maxLength * maxLength) return v;
  return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
  const float sqr = onNormal.sqrMagnitude();
  if (sqr < kEpsilon * kEpsilon) return zero;
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
  // 0) gives 6 / 4 = 1.5 and so (3, 0, 0).
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  // A near-zero normal projects to zero, so v comes back unchanged.
  return v - Project(v, planeNormal);
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

float Vector4::magnitude() const { return std::sqrt(sqrMagnitude()); }
Vector4 Vector4::normalized() const { return NormalizedOrZero(*this); }
Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
  // A t outside 0..1 gives an end point: 1.5 counts as 1.
  const float c = Clamp01(t);
  return a + (b - a) * c;
}

}  // namespace scenix
