#pragma once
// Rotations as unit quaternions, with the engine's conventions: angles in degrees, Euler angles applied
// in the order Z, then X, then Y (about fixed axes), Y up and Z forward. Two rotations are equal when the
// dot product of their quaternions exceeds 1 - 1e-6 (so q and -q compare unequal, as in the engine).

#include "scenix/vector.h"

#include <glm/gtc/quaternion.hpp>

namespace scenix {

struct Quaternion {
  static constexpr float kEpsilon = 0.000001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  explicit constexpr Quaternion(const glm::quat& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
  constexpr glm::quat ToGlm() const { return glm::quat(w, x, y, z); }

  static const Quaternion identity;

  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
  static Quaternion AngleAxis(float angle, const Vector3& axis);
  // A rotation whose forward (Z) axis points along `forward` and whose up axis leans toward `upwards`.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  static Quaternion Inverse(const Quaternion& q);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Normalize(const Quaternion& q);

  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion normalized() const { return Normalize(*this); }

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(const Vector3& v) const;
  constexpr bool operator==(const Quaternion& o) const { return Dot(*this, o) > 1.0f - kEpsilon; }
};

inline constexpr Quaternion Quaternion::identity{0, 0, 0, 1};

}  // namespace scenix
