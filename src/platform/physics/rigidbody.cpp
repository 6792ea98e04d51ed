/*
 * Keeps a body's velocities in one of two places: the world while the body is joined, its own
 * fields otherwise. Forces, sleeping and waking have no such fallback, so outside a world a force
 * or wake-up is dropped and IsSleeping answers false.
 */
#include "physics/rigidbody.h"

#include "physics/bullet_world.h"

namespace scenix {

Rigidbody::~Rigidbody() { LeaveWorld(); }

Vector3 Rigidbody::velocity() const {
  const auto* w = world();
  // The flag picks which velocity is meant: false for linear, true for angular.
  return w ? w->BodyVelocity(*this, false) : velocity_;
}

void Rigidbody::set_velocity(const Vector3& velocity) {
  if (auto* w = world()) return w->SetBodyVelocity(*this, velocity, false);
  velocity_ = velocity;
}

Vector3 Rigidbody::angularVelocity() const {
  const auto* w = world();
  return w ? w->BodyVelocity(*this, true) : angular_velocity_;
}

void Rigidbody::set_angularVelocity(const Vector3& velocity) {
  if (auto* w = world()) return w->SetBodyVelocity(*this, velocity, true);
  angular_velocity_ = velocity;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (auto* w = world()) w->AddBodyForce(*this, force, mode);
}

bool Rigidbody::IsSleeping() const {
  const auto* w = world();
  return w && w->BodySleeping(*this);
}

void Rigidbody::WakeUp() {
  if (auto* w = world()) w->WakeBody(*this);
}

}  // namespace scenix
