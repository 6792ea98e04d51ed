/*
 * Keeps each collider's and body's membership in step with its state. Activation, deactivation and
 * destruction lead to Sync, which adds or removes the member only when its slot disagrees with
 * WantsWorld, while destructors use LeaveWorld.
 */
#include "physics/world_member.h"

#include "physics/box2d_world.h"
#include "physics/bullet_world.h"
#include "physics/collider.h"
#include "physics/collider_2d.h"
#include "physics/physics_service.h"
#include "physics/rigidbody.h"
#include "physics/rigidbody_2d.h"
#include "scenix/game_object.h"

namespace scenix::physics_detail {

// The parameter only selects the overload by world type; callers pass null and it is not read.
World3D* ServiceWorld(const World3D*) {
  PhysicsService* service = PhysicsService::Current();
  return service ? &service->world3D() : nullptr;
}

World2D* ServiceWorld(const World2D*) {
  PhysicsService* service = PhysicsService::Current();
  return service ? &service->world2D() : nullptr;
}

bool BelongsInWorld(const Component& c) {
  return c.attached() && !c.tearingDown() && !c.IsDestroyed() && c.gameObject().activeInHierarchy();
}

template <class Self, class Base, class World>
void WorldMember<Self, Base, World>::Sync() {
  World* service = ServiceWorld(static_cast<const World*>(nullptr));
  const bool wanted = WantsWorld();
  // Makes repeated calls harmless: a member destroyed after being deactivated is already out, so
  // the second Sync does nothing.
  if (!service || inWorld() == wanted) return;
  if (wanted) {
    service->Add(self());
  } else {
    service->Remove(self());
  }
}

template <class Self, class Base, class World>
void WorldMember<Self, Base, World>::LeaveWorld() {
  if (World* w = world()) w->Remove(self());
}

// The template bodies live in this file, so each kind of member needs its own instantiation here
// to link.
template class WorldMember<Collider, Behaviour, World3D>;
template class WorldMember<Rigidbody, Component, World3D>;
template class WorldMember<Collider2D, Behaviour, World2D>;
template class WorldMember<Rigidbody2D, Component, World2D>;

}  // namespace scenix::physics_detail
