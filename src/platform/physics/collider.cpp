/*
 * Answers a 3D collider's queries by handing them to the world it has joined; outside a world the
 * bounds are empty and a ray misses, leaving hitInfo untouched.
 */
#include "physics/collider.h"

#include "physics/bullet_world.h"
#include "physics/rigidbody.h"
#include "scenix/game_object.h"

namespace scenix {

Collider::~Collider() { LeaveWorld(); }

bool Collider::WantsWorld() const { return enabled() && physics_detail::BelongsInWorld(*this); }

// Without a game object there is nowhere to start the search, so an unattached collider answers
// null first.
std::shared_ptr<Rigidbody> Collider::attachedRigidbody() const {
  if (!attached()) return nullptr;
  return gameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
  auto* w = world();
  return w ? w->ColliderBounds(*this) : Bounds{};
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
  auto* w = world();
  return w && w->RaycastOne(*this, ray, maxDistance, hitInfo);
}

}  // namespace scenix
