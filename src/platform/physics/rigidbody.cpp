#include "physics/rigidbody.h"

#include "physics/bullet_world.h"
#include "physics/membership.h"
#include "physics/physics_service.h"

namespace scenix {
namespace {

// The world while the body is in it.
physics_detail::World3D* World3DOf(int slot) {
  PhysicsService* service = PhysicsService::Current();
  return service && slot >= 0 ? &service->world3D() : nullptr;
}

}  // namespace

Rigidbody::~Rigidbody() { physics_detail::SyncMembership(World3DOf(slot_), *this, slot_ >= 0, false); }

void Rigidbody::Sync() {
  PhysicsService* service = PhysicsService::Current();
  physics_detail::SyncMembership(service ? &service->world3D() : nullptr, *this, slot_ >= 0,
                                 physics_detail::BelongsInWorld(*this));
}

Vector3 Rigidbody::velocity() const {
  const auto* world = World3DOf(slot_);
  return world ? world->BodyVelocity(*this, false) : velocity_;
}

void Rigidbody::set_velocity(const Vector3& velocity) {
  if (auto* world = World3DOf(slot_)) return world->SetBodyVelocity(*this, velocity, false);
  velocity_ = velocity;
}

Vector3 Rigidbody::angularVelocity() const {
  const auto* world = World3DOf(slot_);
  return world ? world->BodyVelocity(*this, true) : angular_velocity_;
}

void Rigidbody::set_angularVelocity(const Vector3& velocity) {
  if (auto* world = World3DOf(slot_)) return world->SetBodyVelocity(*this, velocity, true);
  angular_velocity_ = velocity;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (auto* world = World3DOf(slot_)) world->AddBodyForce(*this, force, mode);
}

bool Rigidbody::IsSleeping() const {
  const auto* world = World3DOf(slot_);
  return world && world->BodySleeping(*this);
}

void Rigidbody::WakeUp() {
  if (auto* world = World3DOf(slot_)) world->WakeBody(*this);
}

}  // namespace scenix
