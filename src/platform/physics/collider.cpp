#include "physics/collider.h"

#include "physics/bullet_world.h"
#include "physics/membership.h"
#include "physics/physics_service.h"
#include "physics/rigidbody.h"
#include "scenix/game_object.h"

namespace scenix {
namespace {

physics_detail::World3D* ActiveWorld3D() {
  PhysicsService* service = PhysicsService::Current();
  return service ? &service->world3D() : nullptr;
}

}  // namespace

Collider::~Collider() { physics_detail::SyncMembership(ActiveWorld3D(), *this, slot_ >= 0, false); }

void Collider::Sync() {
  physics_detail::SyncMembership(ActiveWorld3D(), *this, slot_ >= 0,
                                 enabled() && physics_detail::BelongsInWorld(*this));
}

std::shared_ptr<Rigidbody> Collider::attachedRigidbody() const {
  if (!attached()) return nullptr;
  return gameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
  auto* world = ActiveWorld3D();
  return world && slot_ >= 0 ? world->ColliderBounds(*this) : Bounds{};
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  auto* world = ActiveWorld3D();
  return world && slot_ >= 0 && world->RaycastOne(*this, ray, maxDistance, hitInfo);
}

}  // namespace scenix
