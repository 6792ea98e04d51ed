/*
 * Hands 2D collider queries to the joined world, and keeps an edge collider's points together with
 * the version that tells the world to rebuild them.
 */
#include "physics/collider_2d.h"

#include "physics/box2d_world.h"
#include "physics/rigidbody_2d.h"
#include "scenix/game_object.h"

namespace scenix {

Collider2D::~Collider2D() { LeaveWorld(); }

bool Collider2D::WantsWorld() const { return enabled() && physics_detail::BelongsInWorld(*this); }

std::shared_ptr<Rigidbody2D> Collider2D::attachedRigidbody() const {
  if (!attached()) return nullptr;
  return gameObject().GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
  auto* w = world();
  return w && w->OverlapPoint(*this, point);
}

// A list that is too short still replaces the old one: a single point is stored, raises the
// version and returns false.
bool EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
  points_ = std::move(points);
  ++points_version_;
  return points_.size() >= 2;
}

}  // namespace scenix
