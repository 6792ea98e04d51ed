#pragma once
// A rigid body: the physics moves its game object. Dynamic bodies fall under gravity (when useGravity is
// on) and are pushed by solid colliders; kinematic bodies follow their transform and push dynamic ones.
// The non-trigger colliders on the body's game object and below it (up to another body) form its shape.
// Settings are plain fields, picked up at the next step; velocity goes to the world at once.

#include "physics/world_member.h"
#include "scenix/component.h"
#include "scenix/vector.h"

namespace scenix {

class PhysicsService;
namespace physics_detail {
class World3D;
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

class Rigidbody final : public physics_detail::WorldMember<Rigidbody, Component, physics_detail::World3D> {
 public:
  ~Rigidbody() override;

  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;  // the physics never turns it

  Vector3 velocity() const;
  void set_velocity(const Vector3& velocity);
  Vector3 angularVelocity() const;  // radians per second
  void set_angularVelocity(const Vector3& velocity);
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  bool IsSleeping() const;
  void WakeUp();

 private:
  friend class physics_detail::World3D;
  friend class PhysicsService;

  // Kept while out of the world, handed to it on joining.
  Vector3 velocity_;
  Vector3 angular_velocity_;
};

}  // namespace scenix
