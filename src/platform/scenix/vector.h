/*
 * Defines small value types for two, three and four floats, with no invariant on their components.
 * Arithmetic is constexpr and inline, while what needs a square root or clamping is only declared
 * and lives in the source file. Operators return new values, and the compound assignments are
 * built on them. Named constants are declared inside each struct and defined at the end, once the
 * types are complete. Vector2 converts to Vector3 by itself, so a flat vector can be passed where
 * a spatial one is expected.
 */
#pragma once
// Float vectors with the engine's rules: approximate equality (squared distance below 1e-5 squared),
// normalisation to zero below a magnitude of 1e-5, clamped Lerp, angles in degrees.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace scenix {

struct Vector2 {
  // Serves both as the length normalized() must exceed and as the distance within which == holds.
  static constexpr float kEpsilon = 0.00001f;

  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // Explicit, so a glm value is converted only where the code says so.
  explicit constexpr Vector2(const glm::vec2& v) : x(v.x), y(v.y) {}
  constexpr glm::vec2 ToGlm() const { return {x, y}; }

  // Only declared here, since a type is incomplete inside its own definition.
  static const Vector2 zero, one, up, down, left, right;

  float magnitude() const;
  // Takes no square root, so it suits comparisons against a squared limit.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b);
  static float Angle(const Vector2& from, const Vector2& to);
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
  // t is not limited: from x 0 to x 10, 1.5 gives 15 and -0.5 gives -5.
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  // Multiplies component by component and keeps the results apart; Dot is the one that sums them.
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }

  constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // Zero is not checked for: a float division by zero yields infinity or NaN, so test the divisor
  // first.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  // The compound forms go through the binary operators, so the arithmetic is written once.
  Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
  Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  Vector2& operator/=(float s) { return *this = *this / s; }
  // Tests nearness, not identity: x 0 and x 0.000005 are equal, as 2.5e-11 is below 1e-10. It is
  // not transitive: 0, 0.000008 and 0.000016 match their neighbours, yet the ends differ, so it
  // does not fit hashing. A NaN component makes it false, even against itself.
  constexpr bool operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < kEpsilon * kEpsilon; }
};

struct Vector3 {
  static constexpr float kEpsilon = 0.00001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  // z may be left out, which gives a point in the z = 0 plane.
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  explicit constexpr Vector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}  // implicit, as in the engine
  constexpr glm::vec3 ToGlm() const { return {x, y, z}; }
  // Drops z, which is why it has to be asked for, unlike the lossless way in from Vector2.
  explicit constexpr operator Vector2() const { return {x, y}; }

  static const Vector3 zero, one, up, down, left, right, forward, back;

  float magnitude() const;
  // Overflows to infinity once a component passes about 1.8e19, although the length itself would
  // still fit in a float.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters: right x up gives forward, (0, 0, 1), and swapping them gives back. Parallel
  // inputs give zero.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b);
  static float Angle(const Vector3& from, const Vector3& to);
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
  static Vector3 Project(const Vector3& v, const Vector3& onNormal);
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
  // Transform applies its scales with this, one factor per axis.
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Min(const Vector3& a, const Vector3& b);
  static Vector3 Max(const Vector3& a, const Vector3& b);

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
  Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  // The three differences are summed, so small ones add up: 0.000007 on each of x, y and z gives
  // 1.47e-10, above the limit of 1e-10, and the vectors are unequal.
  constexpr bool operator==(const Vector3& o) const { return (*this - o).sqrMagnitude() < kEpsilon * kEpsilon; }
};

// Offers less than the other two: no compound assignment, Distance, Angle or MoveTowards.
struct Vector4 {
  static constexpr float kEpsilon = 0.00001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  // w defaults to 0, so three arguments do not make a homogeneous point, which needs w = 1.
  constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
  explicit constexpr Vector4(const glm::vec4& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}
  constexpr glm::vec4 ToGlm() const { return {x, y, z, w}; }

  static const Vector4 zero, one;

  float magnitude() const;
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  Vector4 normalized() const;

  // w takes part like the rest, here and in sqrMagnitude().
  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);

  constexpr Vector4 operator+(const Vector4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vector4 operator-(const Vector4& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  constexpr bool operator==(const Vector4& o) const { return (*this - o).sqrMagnitude() < kEpsilon * kEpsilon; }
};

// Lets the scalar stand on the left, which a member operator cannot do.
constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }
constexpr Vector4 operator*(float s, const Vector4& v) { return v * s; }

// inline lets many sources include the header and share one object; constexpr fixes the values at
// compile time, so other static initialisers can use them in any order.
inline constexpr Vector2 Vector2::zero{0, 0}, Vector2::one{1, 1}, Vector2::up{0, 1}, Vector2::down{0, -1},
    Vector2::left{-1, 0}, Vector2::right{1, 0};
// forward is +z, the direction a transform faces when it has no rotation.
inline constexpr Vector3 Vector3::zero{0, 0, 0}, Vector3::one{1, 1, 1}, Vector3::up{0, 1, 0},
    Vector3::down{0, -1, 0}, Vector3::left{-1, 0, 0}, Vector3::right{1, 0, 0}, Vector3::forward{0, 0, 1},
    Vector3::back{0, 0, -1};
inline constexpr Vector4 Vector4::zero{0, 0, 0, 0}, Vector4::one{1, 1, 1, 1};

}  // namespace scenix
