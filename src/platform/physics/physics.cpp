/*
 * Static entry points for physics queries and settings: a query looks up the running service,
 * forwards to its 3D or 2D world, and reports a miss when there is none. Settings live in one
 * process-wide store that outlasts services, and reads come from there, not from a world. Gravity
 * is written to the store and then to the live world, while the trigger flags are only stored,
 * because queries work out their flag at call time.
 */
#include "physics/physics.h"

#include "physics/box2d_world.h"
#include "physics/bullet_world.h"
#include "physics/collider.h"
#include "physics/collider_2d.h"
#include "physics/physics_service.h"
#include "physics/rigidbody.h"
#include "scenix/game_object.h"

namespace scenix {
namespace {

// Settings kept while no service runs, and handed to each new one.
struct Settings {
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  Vector2 gravity2D{0.0f, -9.81f};
  bool hitTriggers = true;
  bool hitTriggers2D = true;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
Settings& Stored() {
  static Settings settings;
  return settings;
}

physics_detail::World3D* World3D() {
  PhysicsService* service = PhysicsService::Current();
  return service ? &service->world3D() : nullptr;
}

physics_detail::World2D* World2D() {
  PhysicsService* service = PhysicsService::Current();
  return service ? &service->world2D() : nullptr;
}

// UseGlobal is resolved at the moment of the query; of the other values, only Collide includes
// triggers.
bool HitsTriggers(QueryTriggerInteraction triggers) {
  if (triggers == QueryTriggerInteraction::UseGlobal) return Physics::queriesHitTriggers();
  return triggers == QueryTriggerInteraction::Collide;
}

}  // namespace

std::shared_ptr<Rigidbody> RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

// The body wins over the collider: a hit on a child collider below a rigid body gives the body's
// transform, not the child's.
std::shared_ptr<Transform> RaycastHit::transform() const {
  if (!collider || !collider->attached()) return nullptr;
  if (auto body = rigidbody()) return body->gameObject().transformPtr();
  return collider->gameObject().transformPtr();
}

// Unlike the 3D hit, this gives the collider's own transform even when a body sits above it.
std::shared_ptr<Transform> RaycastHit2D::transform() const {
  return collider && collider->attached() ? collider->gameObject().transformPtr() : nullptr;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  // Cleared before the world is looked up, so a call without a service leaves no stale hit behind.
  hitInfo = RaycastHit{};
  auto* world = World3D();
  return world && world->Raycast(ray, maxDistance, layerMask, HitsTriggers(triggers), &hitInfo, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  // The world still searches for the nearest hit; only the result is thrown away.
  RaycastHit ignored;
  return Raycast(ray, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  if (auto* world = World3D()) world->Raycast(ray, maxDistance, layerMask, HitsTriggers(triggers), nullptr, &hits);
  return hits;
}

Vector3 Physics::gravity() { return Stored().gravity; }

void Physics::set_gravity(const Vector3& gravity) {
  Stored().gravity = gravity;
  if (auto* world = World3D()) world->set_gravity(gravity);
}

bool Physics::queriesHitTriggers() { return Stored().hitTriggers; }
void Physics::set_queriesHitTriggers(bool hit) { Stored().hitTriggers = hit; }

// Covers the 2D world too, although it is called through Physics.
void Physics::SyncTransforms() {
  if (auto* world = World3D()) world->Push();
  if (auto* world = World2D()) world->Push();
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
  auto* world = World2D();
  if (!world) return {};
  auto hits = world->Raycast(origin, direction, distance, layerMask, Stored().hitTriggers2D, false);
  // Relies on the world putting the wanted hit first.
  return hits.empty() ? RaycastHit2D{} : std::move(hits.front());
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
  auto* world = World2D();
  if (!world) return {};
  return world->Raycast(origin, direction, distance, layerMask, Stored().hitTriggers2D, true);
}

std::shared_ptr<Collider2D> Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
  auto* world = World2D();
  Collider2D* found = world ? world->OverlapPoint(point, layerMask, Stored().hitTriggers2D) : nullptr;
  // The world hands back a raw pointer, so shared ownership is recovered from the object itself;
  // this needs the collider to be held by a shared_ptr already.
  return found ? std::static_pointer_cast<Collider2D>(found->shared_from_this()) : nullptr;
}

Vector2 Physics2D::gravity() { return Stored().gravity2D; }

void Physics2D::set_gravity(const Vector2& gravity) {
  Stored().gravity2D = gravity;
  if (auto* world = World2D()) world->set_gravity(gravity);
}

bool Physics2D::queriesHitTriggers() { return Stored().hitTriggers2D; }
void Physics2D::set_queriesHitTriggers(bool hit) { Stored().hitTriggers2D = hit; }

}  // namespace scenix
