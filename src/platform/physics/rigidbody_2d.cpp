/*
 * Reads a 2D body's velocity from its world while joined and from velocity_ otherwise; a write
 * updates velocity_ in both cases.
 */
#include "physics/rigidbody_2d.h"

#include "physics/box2d_world.h"

namespace scenix {

Rigidbody2D::~Rigidbody2D() { LeaveWorld(); }

Vector2 Rigidbody2D::velocity() const {
  const auto* w = world();
  return w ? w->BodyVelocity(*this) : velocity_;
}

void Rigidbody2D::set_velocity(const Vector2& velocity) {
  velocity_ = velocity;
  if (auto* w = world()) w->SetBodyVelocity(*this, velocity);
}

}  // namespace scenix
