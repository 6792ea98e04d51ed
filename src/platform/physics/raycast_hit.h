#pragma once
// What a ray cast reports: plain records that keep the hit collider alive.

#include <memory>

#include "scenix/vector.h"

namespace scenix {

class Collider;
class Collider2D;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;  // from the ray's origin to `point`
  std::shared_ptr<Collider> collider;  // null when nothing was hit

  // The rigid body the collider belongs to, or null.
  std::shared_ptr<Rigidbody> rigidbody() const;
  // The rigid body's transform when the collider has one, otherwise the collider's; null without a hit.
  std::shared_ptr<Transform> transform() const;
};

struct RaycastHit2D {
  Vector2 point;
  Vector2 normal;
  float distance = 0.0f;
  float fraction = 0.0f;  // of the cast's length
  std::shared_ptr<Collider2D> collider;

  std::shared_ptr<Transform> transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace scenix
