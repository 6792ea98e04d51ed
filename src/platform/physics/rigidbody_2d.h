#pragma once
// A 2D rigid body. Dynamic bodies fall by gravityScale and are pushed; kinematic ones follow their
// transform; static ones never move. Its colliders are those on its own game object.

#include "physics/world_member.h"
#include "scenix/component.h"
#include "scenix/vector.h"

namespace scenix {

class PhysicsService;
namespace physics_detail {
class World2D;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D final : public physics_detail::WorldMember<Rigidbody2D, Component, physics_detail::World2D> {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1.0f;
  float mass = 1.0f;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void set_isKinematic(bool kinematic) {
    bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic;
  }
  Vector2 velocity() const;
  void set_velocity(const Vector2& velocity);

 private:
  friend class physics_detail::World2D;
  friend class PhysicsService;

  Vector2 velocity_;
};

}  // namespace scenix
