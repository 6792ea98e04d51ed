#pragma once
// 2D colliders in the XY plane (z is dropped; the rotation about Z turns them). Same rules as the 3D
// ones: plain fields picked up at the next step, trigger contacts when one side is a trigger and one side
// has a Rigidbody2D, no exit messages when a collider is disabled or destroyed.

#include <memory>
#include <vector>

#include "physics/world_member.h"
#include "scenix/component.h"
#include "scenix/vector.h"

namespace scenix {

class PhysicsService;
class Rigidbody2D;
namespace physics_detail {
class World2D;
}

enum class Collider2DShape { Box, Circle, Edge };

class Collider2D : public physics_detail::WorldMember<Collider2D, Behaviour, physics_detail::World2D> {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  Vector2 offset;  // in the collider's local space

  virtual Collider2DShape shape() const = 0;
  std::shared_ptr<Rigidbody2D> attachedRigidbody() const;
  // Whether the world point lies inside the shape (edges have no inside).
  bool OverlapPoint(const Vector2& point) const;

 protected:
  Collider2D() = default;

 private:
  friend class physics_detail::World2D;
  friend class PhysicsService;

  void HandleEnabledChanged() override { Sync(); }
  bool WantsWorld() const override;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size = Vector2::one;
  Collider2DShape shape() const override { return Collider2DShape::Box; }
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;
  Collider2DShape shape() const override { return Collider2DShape::Circle; }
};

// A chain of two-sided segments through its points (local space). Fewer than two points is no segment.
class EdgeCollider2D final : public Collider2D {
 public:
  Collider2DShape shape() const override { return Collider2DShape::Edge; }
  const std::vector<Vector2>& points() const { return points_; }
  int pointCount() const { return static_cast<int>(points_.size()); }
  int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }
  // Takes the points as they are; answers whether they make at least one segment.
  bool SetPoints(std::vector<Vector2> points);
  // Grows with every SetPoints, so the world knows when to rebuild.
  unsigned pointsVersion() const { return points_version_; }

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  unsigned points_version_ = 0;
};

}  // namespace scenix
