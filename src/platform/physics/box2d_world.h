#pragma once
// The 2D world on Box2D (private to the physics folder; Box2D itself stays in box2d_world.cpp).
//
// A collider's fixtures sit on the body of the Rigidbody2D on its own game object, or else on a static
// body of its own that follows the transform. Edges are one two-sided segment fixture per pair of points.
// Trigger pairs come from overlap tests of each trigger's fixtures against the broad phase, so they do not
// depend on Box2D's rule that contacts need a dynamic body; the engine's rule (a Rigidbody2D on one side)
// applies instead.

#include <cstdint>
#include <memory>
#include <vector>

#include "physics/physics.h"
#include "physics/trigger_pairs.h"

namespace scenix {
class GameObject;
class Collider2D;
class Rigidbody2D;
}  // namespace scenix

namespace scenix::physics_detail {

class World2D {
 public:
  World2D();
  ~World2D();
  World2D(const World2D&) = delete;
  World2D& operator=(const World2D&) = delete;

  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);
  void DetachAll();

  void Push();
  void Simulate(float step);
  void CollectTriggerChanges(PairChanges& changes);
  Collider2D* ColliderById(std::uint32_t id) const;
  GameObject* BodyObjectOf(const Collider2D& collider) const;

  // Hits sorted by distance; only the nearest when `all` is false.
  std::vector<RaycastHit2D> Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                                    bool hitTriggers, bool all);
  bool OverlapPoint(const Collider2D& collider, const Vector2& point);
  // The first collider on the layers whose shape holds the point; null when none does.
  Collider2D* OverlapPoint(const Vector2& point, int layerMask, bool hitTriggers);

  Vector2 gravity() const;
  void set_gravity(const Vector2& gravity);

  Vector2 BodyVelocity(const Rigidbody2D& body) const;
  void SetBodyVelocity(Rigidbody2D& body, const Vector2& velocity);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace scenix::physics_detail
