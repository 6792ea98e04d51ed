#include "physics/rigidbody_2d.h"

#include "physics/box2d_world.h"
#include "physics/membership.h"
#include "physics/physics_service.h"

namespace scenix {
namespace {

// The world while the body is in it.
physics_detail::World2D* World2DOf(int slot) {
  PhysicsService* service = PhysicsService::Current();
  return service && slot >= 0 ? &service->world2D() : nullptr;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() { physics_detail::SyncMembership(World2DOf(slot_), *this, slot_ >= 0, false); }

void Rigidbody2D::Sync() {
  PhysicsService* service = PhysicsService::Current();
  physics_detail::SyncMembership(service ? &service->world2D() : nullptr, *this, slot_ >= 0,
                                 physics_detail::BelongsInWorld(*this));
}

Vector2 Rigidbody2D::velocity() const {
  const auto* world = World2DOf(slot_);
  return world ? world->BodyVelocity(*this) : velocity_;
}

void Rigidbody2D::set_velocity(const Vector2& velocity) {
  velocity_ = velocity;
  if (auto* world = World2DOf(slot_)) world->SetBodyVelocity(*this, velocity);
}

}  // namespace scenix
