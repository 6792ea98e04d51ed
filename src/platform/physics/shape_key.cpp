/*
 * Reduces a collider and its transform's scale to a comparable world-size key. Fields that a shape
 * does not use keep their defaults, so they cannot make two keys differ.
 */
#include "physics/shape_key.h"

#include <algorithm>
#include <cmath>

#include "scenix/transform.h"

namespace scenix::physics_detail {
namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

float Axis(const Vector3& v, int axis) { return axis == 0 ? v.x : axis == 2 ? v.z : v.y; }

}  // namespace

ShapeKey ShapeKey::Of(const Collider& collider) {
  const Vector3 scale = collider.transform().lossyScale();
  const Vector3 magnitude = Abs(scale);
  ShapeKey key;
  key.shape = collider.shape();
  key.trigger = collider.isTrigger;
  // The centre keeps the sign of the scale while sizes use its magnitude: with x scale -2, a
  // centre at 1 goes to -2 and a box 3 wide becomes 6 wide.
  key.center = Vector3::Scale(collider.center, scale);
  switch (key.shape) {
    case ColliderShape::Box:
      key.size = Vector3::Scale(Abs(static_cast<const BoxCollider&>(collider).size), magnitude);
      break;
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 2, 3) gives 1.5.
    case ColliderShape::Sphere:
      key.radius = std::fabs(static_cast<const SphereCollider&>(collider).radius) *
                   std::max({magnitude.x, magnitude.y, magnitude.z});
      break;
    case ColliderShape::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      key.direction = std::clamp(capsule.direction, 0, 2);
      // The radius scales by the larger of the two axes across the capsule.
      float across = 0.0f;
      for (int axis = 0; axis < 3; ++axis) {
        if (axis != key.direction) across = std::max(across, Axis(magnitude, axis));
      }
      // Radius 0.5 and height 2 along y at scale (3, 2, 1) give radius 1.5 and height 4.
      key.radius = std::fabs(capsule.radius) * across;
      key.height = std::fabs(capsule.height) * Axis(magnitude, key.direction);
      break;
    }
  }
  return key;
}

}  // namespace scenix::physics_detail
