// 3D and 2D physics for the scripts. Hits are records (see physics_convert.h); an out hit comes back as
// a second result.
//
//   local ok, hit = Physics.Raycast(Ray(eye, forward), 100, LayerMask.GetMask("Unit"))
//   if ok then print(hit.collider.gameObject.name, hit.distance) end
//   fence:GetComponent(EdgeCollider2D):SetPoints({ Vector2(0, 0), Vector2(4, 0) })

#include <memory>
#include <optional>
#include <vector>

#include "physics/collider.h"
#include "physics/collider_2d.h"
#include "physics/physics.h"
#include "physics/rigidbody.h"
#include "physics/rigidbody_2d.h"
#include "scenix/game_object.h"
#include "script_host/engine_lua.h"
#include "script_host/values/bounds_convert.h"
#include "script_host/values/physics_convert.h"
#include "script_host/values/ray_convert.h"
#include "script_host/values/vector_convert.h"

namespace GF {
namespace {

using scenix::Physics;
using scenix::Physics2D;
using scenix::QueryTriggerInteraction;
using scenix::RaycastHit;
using scenix::Vector2;
using scenix::Vector3;

QueryTriggerInteraction Triggers(std::optional<int> value) {
  if (!value) return QueryTriggerInteraction::UseGlobal;
  if (*value < 0 || *value > 2) throw gflua::Error("QueryTriggerInteraction expected (0, 1 or 2)");
  return static_cast<QueryTriggerInteraction>(*value);
}

bool RaycastRay(const scenix::Ray& ray, RaycastHit& hit, std::optional<float> maxDistance,
                std::optional<int> layerMask, std::optional<int> triggers) {
  return Physics::Raycast(ray, hit, maxDistance.value_or(Physics::Infinity),
                          layerMask.value_or(Physics::DefaultRaycastLayers), Triggers(triggers));
}

bool RaycastFrom(const Vector3& origin, const Vector3& direction, RaycastHit& hit, std::optional<float> maxDistance,
                 std::optional<int> layerMask, std::optional<int> triggers) {
  return RaycastRay(scenix::Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const scenix::Ray& ray, std::optional<float> maxDistance,
                                   std::optional<int> layerMask, std::optional<int> triggers) {
  return Physics::RaycastAll(ray, maxDistance.value_or(Physics::Infinity),
                             layerMask.value_or(Physics::DefaultRaycastLayers), Triggers(triggers));
}

void BindPhysicsStatics(gflua::Env& env) {
  env.Enum<QueryTriggerInteraction>("QueryTriggerInteraction", {{"UseGlobal", QueryTriggerInteraction::UseGlobal},
                                                                {"Ignore", QueryTriggerInteraction::Ignore},
                                                                {"Collide", QueryTriggerInteraction::Collide}});
  env.Enum<scenix::ForceMode>("ForceMode", {{"Force", scenix::ForceMode::Force},
                                            {"Impulse", scenix::ForceMode::Impulse},
                                            {"VelocityChange", scenix::ForceMode::VelocityChange},
                                            {"Acceleration", scenix::ForceMode::Acceleration}});
  env.Enum<scenix::RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", scenix::RigidbodyType2D::Dynamic},
                                                        {"Kinematic", scenix::RigidbodyType2D::Kinematic},
                                                        {"Static", scenix::RigidbodyType2D::Static}});
  env.Class<Physics>("Physics")
      .Static("Raycast", &RaycastRay,
              "ray [, maxDistance [, layerMask [, queryTriggerInteraction]]] -> boolean, RaycastHit  the nearest 3D hit of a ray")
      .Static("Raycast", &RaycastFrom,
              "origin, direction [, maxDistance [, layerMask [, queryTriggerInteraction]]] -> boolean, RaycastHit  the same from a point")
      .Static("RaycastAll", &RaycastAll,
              "ray [, maxDistance [, layerMask [, queryTriggerInteraction]]] -> RaycastHit[]  every 3D hit of a ray")
      .Static("SyncTransforms", &Physics::SyncTransforms, "pushes moved transforms to the 3D world now")
      .StaticProperty("gravity", &Physics::gravity, &Physics::set_gravity, "the 3D gravity")
      .StaticProperty("queriesHitTriggers", &Physics::queriesHitTriggers, &Physics::set_queriesHitTriggers,
              "whether 3D queries hit triggers by default")
      .StaticProperty("DefaultRaycastLayers", [] { return Physics::DefaultRaycastLayers; },
              "the layer mask of ray casts by default")
      .StaticProperty("AllLayers", [] { return Physics::AllLayers; }, "the layer mask of every layer")
      .StaticProperty("IgnoreRaycastLayer", [] { return Physics::IgnoreRaycastLayer; },
              "the layer mask of the layer ray casts skip");
  env.Class<Physics2D>("Physics2D")
      .Static("Raycast",
              [](const Vector2& origin, const Vector2& direction, std::optional<float> distance,
                 std::optional<int> layerMask) {
                return Physics2D::Raycast(origin, direction, distance.value_or(Physics::Infinity),
                                          layerMask.value_or(Physics2D::DefaultRaycastLayers));
              },
              "origin, direction [, distance [, layerMask]] -> RaycastHit2D  the nearest 2D hit (collider nil: none)")
      .Static("RaycastAll",
              [](const Vector2& origin, const Vector2& direction, std::optional<float> distance,
                 std::optional<int> layerMask) {
                return Physics2D::RaycastAll(origin, direction, distance.value_or(Physics::Infinity),
                                             layerMask.value_or(Physics2D::DefaultRaycastLayers));
              },
              "origin, direction [, distance [, layerMask]] -> RaycastHit2D[]  every 2D hit, nearest first")
      .Static("OverlapPoint",
              [](const Vector2& point, std::optional<int> layerMask) {
                return Physics2D::OverlapPoint(point, layerMask.value_or(Physics2D::DefaultRaycastLayers));
              },
              "point [, layerMask] -> Collider2D|nil  the first 2D collider containing a point")
      .StaticProperty("gravity", &Physics2D::gravity, &Physics2D::set_gravity, "the 2D gravity")
      .StaticProperty("queriesHitTriggers", &Physics2D::queriesHitTriggers, &Physics2D::set_queriesHitTriggers,
              "whether 2D queries hit triggers");
}

void BindColliders(gflua::Env& env) {
  using scenix::Collider;
  env.Class<Collider>("Collider")
      .Base<scenix::Behaviour>()
      .Field("isTrigger", &Collider::isTrigger, "whether the collider is a trigger")
      .Field("center", &Collider::center, "the centre in local space")
      .Property("attachedRigidbody", &Collider::attachedRigidbody, "the rigid body it belongs to")
      .Property("bounds", &Collider::bounds, "the box around it in the world")
      .Method("Raycast", [](const Collider& c, const scenix::Ray& ray, RaycastHit& hit, float maxDistance) {
        return c.Raycast(ray, hit, maxDistance);
      },
              "ray, maxDistance -> boolean, RaycastHit  a ray cast against this collider only");
  env.Class<scenix::BoxCollider>("BoxCollider").Base<Collider>().Field("size", &scenix::BoxCollider::size, "the box size");
  env.Class<scenix::SphereCollider>("SphereCollider")
      .Base<Collider>()
      .Field("radius", &scenix::SphereCollider::radius, "the radius");
  env.Class<scenix::CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Field("radius", &scenix::CapsuleCollider::radius, "the radius")
      .Field("height", &scenix::CapsuleCollider::height, "the height")
      .Field("direction", &scenix::CapsuleCollider::direction, "the axis (0 X, 1 Y, 2 Z)");
  using scenix::Rigidbody;
  env.Class<Rigidbody>("Rigidbody")
      .Base<scenix::Component>()
      .Field("mass", &Rigidbody::mass, "the mass")
      .Field("drag", &Rigidbody::drag, "the linear drag")
      .Field("angularDrag", &Rigidbody::angularDrag, "the angular drag")
      .Field("useGravity", &Rigidbody::useGravity, "whether gravity pulls it")
      .Field("isKinematic", &Rigidbody::isKinematic, "whether it is moved only by its transform")
      .Field("freezeRotation", &Rigidbody::freezeRotation, "whether physics leaves its rotation")
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::set_velocity, "the linear velocity")
      .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::set_angularVelocity, "the angular velocity")
      .Method("AddForce",
              [](Rigidbody& body, const Vector3& force, std::optional<scenix::ForceMode> mode) {
                body.AddForce(force, mode.value_or(scenix::ForceMode::Force));
              },
              "force [, mode]  adds a force (ForceMode)")
      .Method("IsSleeping", &Rigidbody::IsSleeping, "-> boolean  whether the body rests")
      .Method("WakeUp", &Rigidbody::WakeUp, "wakes the body");
}

void BindColliders2D(gflua::Env& env) {
  using scenix::Collider2D;
  using scenix::EdgeCollider2D;
  env.Class<Collider2D>("Collider2D")
      .Base<scenix::Behaviour>()
      .Field("isTrigger", &Collider2D::isTrigger, "whether the collider is a trigger")
      .Field("offset", &Collider2D::offset, "the offset in local space")
      .Property("attachedRigidbody", &Collider2D::attachedRigidbody, "the rigid body it belongs to")
      .Method("OverlapPoint", &Collider2D::OverlapPoint, "point -> boolean  whether a point lies inside");
  env.Class<scenix::BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &scenix::BoxCollider2D::size, "the box size");
  env.Class<scenix::CircleCollider2D>("CircleCollider2D")
      .Base<Collider2D>()
      .Field("radius", &scenix::CircleCollider2D::radius, "the radius");
  env.Class<EdgeCollider2D>("EdgeCollider2D")
      .Base<Collider2D>()
      .Property("points", [](const EdgeCollider2D& e) { return e.points(); }, "the points")
      .Property("pointCount", &EdgeCollider2D::pointCount, "the number of points")
      .Property("edgeCount", &EdgeCollider2D::edgeCount, "the number of segments")
      .Method("SetPoints", [](EdgeCollider2D& e, std::vector<Vector2> points) { return e.SetPoints(std::move(points)); },
              "points -> boolean  sets the points (fewer than two make no segment)");
  using scenix::Rigidbody2D;
  env.Class<Rigidbody2D>("Rigidbody2D")
      .Base<scenix::Component>()
      .Field("bodyType", &Rigidbody2D::bodyType, "the kind of body (RigidbodyType2D)")
      .Property("isKinematic", &Rigidbody2D::isKinematic, &Rigidbody2D::set_isKinematic,
              "whether it is moved only by its transform")
      .Field("gravityScale", &Rigidbody2D::gravityScale, "how much gravity pulls it")
      .Field("mass", &Rigidbody2D::mass, "the mass")
      .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::set_velocity, "the velocity");
}

}  // namespace

void BindEnginePhysics(gflua::Env& env) {
  BindPhysicsStatics(env);
  BindColliders(env);
  BindColliders2D(env);
}

}  // namespace GF
