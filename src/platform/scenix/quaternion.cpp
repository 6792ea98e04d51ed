/*
 * Builds, blends and decomposes rotations, taking degrees and computing in radians, with glm doing
 * the products and spherical blends. Euler composes three AngleAxis turns and eulerAngles undoes
 * that exact order, so the two must change together. Zero-length directions and quaternions give
 * the identity instead of a division by zero.
 */
#include "scenix/quaternion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace scenix {
namespace {

constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign, so -90 becomes 270.
  if (wrapped < 0.0f) wrapped += 360.0f;
  // A tiny negative such as -0.000001 rounds to exactly 360 after the addition, which is outside
  // the range.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  const Vector3 unit = axis.normalized();
  if (unit == Vector3::zero) return identity;
  return Quaternion(glm::angleAxis(angle * kDeg2Rad, unit.ToGlm()));
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  // The rightmost factor turns a vector first: z, then x, then y.
  return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  const Vector3 f = forward.normalized();
  if (f == Vector3::zero) return identity;
  Vector3 right = Vector3::Cross(upwards, f);
  // With `upwards` parallel to the view there is no preferred roll: take the shortest turn.
  if (right.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
  right.Normalize();
  // Recomputed because upwards need not be perpendicular to the view; the matrix below needs three
  // perpendicular unit columns.
  const Vector3 up = Vector3::Cross(f, right);
  return Quaternion(glm::quat_cast(glm::mat3(right.ToGlm(), up.ToGlm(), f.ToGlm())));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a == Vector3::zero || b == Vector3::zero) return identity;
  const float d = Vector3::Dot(a, b);
  if (d >= 1.0f - kEpsilon) return identity;
  // For opposite directions the cross product vanishes and s nears zero, so a half turn about some
  // perpendicular axis is used.
  if (d <= -1.0f + kEpsilon) {
    Vector3 axis = Vector3::Cross(Vector3::right, a);
    // If a lies along X, the first cross product is zero and Y serves instead.
    if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::Cross(Vector3::up, a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 axis = Vector3::Cross(a, b);
  // s is twice the cosine of half the angle. For perpendicular vectors d is 0, s is about 1.414,
  // and w becomes 0.707, a 90 degree turn.
  const float s = std::sqrt((1.0f + d) * 2.0f);
  return Normalize({axis.x / s, axis.y / s, axis.z / s, s * 0.5f});
}

Quaternion Quaternion::Inverse(const Quaternion& q) { return Quaternion(glm::inverse(q.ToGlm())); }

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return Quaternion(glm::slerp(a.ToGlm(), b.ToGlm(), std::clamp(t, 0.0f, 1.0f)));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  const float c = std::clamp(t, 0.0f, 1.0f);
  // q and -q are the same rotation; flipping b when the dot product is negative blends along the
  // shorter way.
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  return Normalize({a.x * (1 - c) + sign * b.x * c, a.y * (1 - c) + sign * b.y * c,
                    a.z * (1 - c) + sign * b.z * c, a.w * (1 - c) + sign * b.w * c});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees between them and a step of 30, the fraction is 1/3. The cap at 1 prevents
  // overshooting.
  return Quaternion(glm::slerp(from.ToGlm(), to.ToGlm(), std::min(1.0f, maxDegreesDelta / angle)));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q alike, and the cap keeps rounding from pushing acos out of
  // its domain.
  const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - kEpsilon ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float mag = std::sqrt(Dot(q, q));
  if (mag < Vector3::kEpsilon) return identity;
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

// The matrix of Euler(x, y, z) is Ry * Rx * Rz; its row 1, column 2 entry is -sin(x).
Vector3 Quaternion::eulerAngles() const {
  const glm::mat3 m = glm::mat3_cast(ToGlm());  // m[column][row]
  // Rounding can push the entry slightly past 1, where asin gives NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float ex = std::asin(sinX);
  float ey;
  float ez;
  // Below about 89.2 degrees of pitch, both arguments of each atan2 share the factor cos(x), which
  // cancels. Nearer the pole they are too close to zero to trust.
  if (std::fabs(sinX) < 0.9999f) {
    ey = std::atan2(m[2][0], m[2][2]);
    ez = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: Y and Z turn about the same axis, so Z is folded into Y.
    ey = std::atan2(-m[0][2], m[0][0]);
    ez = 0.0f;
  }
  return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const { return Quaternion(ToGlm() * o.ToGlm()); }

Vector3 Quaternion::operator*(const Vector3& v) const { return Vector3(ToGlm() * v.ToGlm()); }

}  // namespace scenix
