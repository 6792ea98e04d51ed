#pragma once
// The 3D world on Bullet (private to the physics folder; Bullet itself stays in bullet_world.cpp).
//
// Every collider is a slot in a dense list. A non-trigger collider of a rigid body (on its game object or
// below it, the nearest body counting) is a child of that body's compound shape, placed where it sits
// relative to the body; every other collider is a collision object of its own:
// triggers never respond to contacts, and colliders without a rigid body are static (static ones never
// pair with each other, which is the engine's trigger rule). Attachments are (re)built lazily, at the
// next push, so that a body or collider joining or leaving costs nothing until the world is used. Bullet's
// world itself (its collision pools are megabytes) is made when the first collider or body joins or the
// first query comes, so a game without 3D physics never pays for it.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "physics/trigger_pairs.h"

namespace scenix {
class GameObject;
class Collider;
class Rigidbody;
}  // namespace scenix

namespace scenix::physics_detail {

class World3D {
 public:
  World3D();
  ~World3D();
  World3D(const World3D&) = delete;
  World3D& operator=(const World3D&) = delete;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  // Drops every collider and body (the service is going); they keep their settings.
  void DetachAll();

  // Moved transforms, changed shapes and settings into the world.
  void Push();
  // One fixed step, then dynamic bodies back into their transforms.
  void Simulate(float step);
  // Diffs this step's overlapping pairs (a trigger on one side, a rigid body on one side) against the
  // last step's.
  void CollectTriggerChanges(PairChanges& changes);
  Collider* ColliderById(std::uint32_t id) const;
  // The game object of the rigid body the collider belongs to, or null.
  GameObject* BodyObjectOf(const Collider& collider) const;

  bool Raycast(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers, RaycastHit* nearest,
               std::vector<RaycastHit>* all);
  bool RaycastOne(const Collider& collider, const Ray& ray, float maxDistance, RaycastHit& hit);
  Bounds ColliderBounds(const Collider& collider);

  Vector3 gravity() const { return gravity_; }
  void set_gravity(const Vector3& gravity);

  Vector3 BodyVelocity(const Rigidbody& body, bool angular) const;
  void SetBodyVelocity(Rigidbody& body, const Vector3& velocity, bool angular);
  void AddBodyForce(Rigidbody& body, const Vector3& force, ForceMode mode);
  bool BodySleeping(const Rigidbody& body) const;
  void WakeBody(Rigidbody& body);

 private:
  struct Impl;
  Impl& Live();  // the world, made on first use

  std::unique_ptr<Impl> impl_;
  Vector3 gravity_{0.0f, -9.81f, 0.0f};
};

}  // namespace scenix::physics_detail
