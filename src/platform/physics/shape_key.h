#pragma once
// A collider's shape as the world last built it, in world units (scale applied). Comparing a fresh key
// with the stored one tells whether the shape must be rebuilt.

#include "physics/collider.h"
#include "scenix/vector.h"

namespace scenix::physics_detail {

struct ShapeKey {
  ColliderShape shape = ColliderShape::Box;
  bool trigger = false;
  Vector3 center;  // scaled, in the transform's rotated frame
  Vector3 size;    // box
  float radius = 0.0f;
  float height = 0.0f;
  int direction = 1;

  static ShapeKey Of(const Collider& collider);
  bool operator==(const ShapeKey& o) const {
    return shape == o.shape && trigger == o.trigger && center.x == o.center.x && center.y == o.center.y &&
           center.z == o.center.z && size.x == o.size.x && size.y == o.size.y && size.z == o.size.z &&
           radius == o.radius && height == o.height && direction == o.direction;
  }
};

}  // namespace scenix::physics_detail
