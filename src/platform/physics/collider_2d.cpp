#include "physics/collider_2d.h"

#include "physics/box2d_world.h"
#include "physics/membership.h"
#include "physics/physics_service.h"
#include "physics/rigidbody_2d.h"
#include "scenix/game_object.h"

namespace scenix {
namespace {

physics_detail::World2D* ActiveWorld2D() {
  PhysicsService* service = PhysicsService::Current();
  return service ? &service->world2D() : nullptr;
}

}  // namespace

Collider2D::~Collider2D() { physics_detail::SyncMembership(ActiveWorld2D(), *this, slot_ >= 0, false); }

void Collider2D::Sync() {
  physics_detail::SyncMembership(ActiveWorld2D(), *this, slot_ >= 0,
                                 enabled() && physics_detail::BelongsInWorld(*this));
}

std::shared_ptr<Rigidbody2D> Collider2D::attachedRigidbody() const {
  if (!attached()) return nullptr;
  return gameObject().GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
  auto* world = ActiveWorld2D();
  return world && slot_ >= 0 && world->OverlapPoint(*this, point);
}

bool EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ++points_version_;
  return points_.size() >= 2;
}

}  // namespace scenix
