#pragma once
// 3D colliders. Shape values are plain fields (templates and scripts set them directly); the physics step
// picks up changes of shape, trigger flag, transform and scale by itself. A collider takes part in the
// world while it is enabled and its game object is active in the hierarchy.
//
// Trigger contacts follow the engine's rule: a pair reports only when at least one of the two colliders
// is a trigger and at least one belongs to a rigid body (on its own object or an ancestor). Disabling or
// destroying a collider ends its contacts without exit messages.

#include <cstdint>
#include <memory>

#include "physics/world_member.h"
#include "scenix/component.h"
#include "scenix/geometry.h"
#include "scenix/vector.h"

namespace scenix {

class PhysicsService;
class Rigidbody;
namespace physics_detail {
class World3D;
}

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public physics_detail::WorldMember<Collider, Behaviour, physics_detail::World3D> {
 public:
  ~Collider() override;

  bool isTrigger = false;
  Vector3 center;  // in the collider's local space

  virtual ColliderShape shape() const = 0;
  // The rigid body that moves this collider: on its own game object or the nearest ancestor.
  std::shared_ptr<Rigidbody> attachedRigidbody() const;
  // The world-space box around the shape as the physics world last saw it (empty when not in a world).
  Bounds bounds() const;
  // The nearest hit of the ray with this collider alone.
  bool Raycast(const Ray& ray, struct RaycastHit& hitInfo, float maxDistance) const;

 protected:
  Collider() = default;

 private:
  friend class physics_detail::World3D;
  friend class PhysicsService;

  void HandleEnabledChanged() override { Sync(); }
  // In the world while enabled, active and alive.
  bool WantsWorld() const override;
};

class BoxCollider final : public Collider {
 public:
  Vector3 size = Vector3::one;
  ColliderShape shape() const override { return ColliderShape::Box; }
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;
  ColliderShape shape() const override { return ColliderShape::Sphere; }
};

// Height is the whole length, caps included; direction is the axis along it (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;
  ColliderShape shape() const override { return ColliderShape::Capsule; }
};

}  // namespace scenix
