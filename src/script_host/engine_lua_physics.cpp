// 3D and 2D physics for the scripts. Hits are records (see physics_convert.h); an out hit comes back as
// a second result.
//
// Physics.Raycast(ray [, maxDistance [, layerMask [, queryTriggerInteraction]]]) -> bool, RaycastHit
// Physics.Raycast(origin, direction [, maxDistance [, layerMask [, queryTriggerInteraction]]]) -> bool, RaycastHit
// Physics.RaycastAll(ray [, maxDistance [, layerMask [, queryTriggerInteraction]]]) -> RaycastHit[]
// Physics.gravity (Vector3), Physics.queriesHitTriggers (bool), Physics.SyncTransforms()
// Physics.DefaultRaycastLayers, Physics.AllLayers, Physics.IgnoreRaycastLayer (layer masks)
// QueryTriggerInteraction.UseGlobal / Ignore / Collide; ForceMode.Force / Impulse / VelocityChange / Acceleration
// Physics2D.Raycast(origin, direction [, distance [, layerMask]]) -> RaycastHit2D (collider nil: no hit)
// Physics2D.RaycastAll(origin, direction [, distance [, layerMask]]) -> RaycastHit2D[] (nearest first)
// Physics2D.OverlapPoint(point [, layerMask]) -> Collider2D or nil   the first shape holding the world point
// Physics2D.gravity (Vector2), Physics2D.queriesHitTriggers (bool)
// Collider (a Behaviour): c.isTrigger, c.center, c.attachedRigidbody, c:Raycast(ray, maxDistance) -> bool, hit
// BoxCollider: size; SphereCollider: radius; CapsuleCollider: radius, height, direction (0 X, 1 Y, 2 Z)
// Rigidbody: mass, drag, angularDrag, useGravity, isKinematic, freezeRotation, velocity, angularVelocity,
//            rb:AddForce(force [, mode]), rb:IsSleeping(), rb:WakeUp()
// Collider2D (a Behaviour): isTrigger, offset (Vector2), attachedRigidbody, c:OverlapPoint(point) -> bool
// BoxCollider2D: size (Vector2); CircleCollider2D: radius
// EdgeCollider2D: points (Vector2[], read), pointCount, edgeCount, e:SetPoints(points) -> bool (a Lua
//                 sequence of Vector2; fewer than two make no segment)
// Rigidbody2D: bodyType (RigidbodyType2D.Dynamic / Kinematic / Static), isKinematic, gravityScale, mass,
//              velocity (Vector2)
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
#include "physics/physics_service.h"
#include "physics/rigidbody.h"
#include "physics/rigidbody_2d.h"
#include "scenix/game_object.h"
#include "script_host/engine_lua.h"
#include "script_host/physics_convert.h"
#include "script_host/ray_convert.h"
#include "script_host/vector_convert.h"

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
      .Static("Raycast", &RaycastRay)
      .Static("Raycast", &RaycastFrom)
      .Static("RaycastAll", &RaycastAll)
      .Static("SyncTransforms", &Physics::SyncTransforms)
      .StaticProperty("gravity", &Physics::gravity, &Physics::set_gravity)
      .StaticProperty("queriesHitTriggers", &Physics::queriesHitTriggers, &Physics::set_queriesHitTriggers)
      .StaticProperty("DefaultRaycastLayers", [] { return Physics::DefaultRaycastLayers; })
      .StaticProperty("AllLayers", [] { return Physics::AllLayers; })
      .StaticProperty("IgnoreRaycastLayer", [] { return Physics::IgnoreRaycastLayer; });
  env.Class<Physics2D>("Physics2D")
      .Static("Raycast",
              [](const Vector2& origin, const Vector2& direction, std::optional<float> distance,
                 std::optional<int> layerMask) {
                return Physics2D::Raycast(origin, direction, distance.value_or(Physics::Infinity),
                                          layerMask.value_or(Physics2D::DefaultRaycastLayers));
              })
      .Static("RaycastAll",
              [](const Vector2& origin, const Vector2& direction, std::optional<float> distance,
                 std::optional<int> layerMask) {
                return Physics2D::RaycastAll(origin, direction, distance.value_or(Physics::Infinity),
                                             layerMask.value_or(Physics2D::DefaultRaycastLayers));
              })
      .Static("OverlapPoint",
              [](const Vector2& point, std::optional<int> layerMask) {
                return Physics2D::OverlapPoint(point, layerMask.value_or(Physics2D::DefaultRaycastLayers));
              })
      .StaticProperty("gravity", &Physics2D::gravity, &Physics2D::set_gravity)
      .StaticProperty("queriesHitTriggers", &Physics2D::queriesHitTriggers, &Physics2D::set_queriesHitTriggers);
}

void BindColliders(gflua::Env& env) {
  using scenix::Collider;
  env.Class<Collider>("Collider")
      .Base<scenix::Behaviour>()
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center)
      .Property("attachedRigidbody", &Collider::attachedRigidbody)
      .Method("Raycast", [](const Collider& c, const scenix::Ray& ray, RaycastHit& hit, float maxDistance) {
        return c.Raycast(ray, hit, maxDistance);
      });
  env.Class<scenix::BoxCollider>("BoxCollider").Base<Collider>().Field("size", &scenix::BoxCollider::size);
  env.Class<scenix::SphereCollider>("SphereCollider")
      .Base<Collider>()
      .Field("radius", &scenix::SphereCollider::radius);
  env.Class<scenix::CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Field("radius", &scenix::CapsuleCollider::radius)
      .Field("height", &scenix::CapsuleCollider::height)
      .Field("direction", &scenix::CapsuleCollider::direction);
  using scenix::Rigidbody;
  env.Class<Rigidbody>("Rigidbody")
      .Base<scenix::Component>()
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("freezeRotation", &Rigidbody::freezeRotation)
      .Property("velocity", &Rigidbody::velocity, &Rigidbody::set_velocity)
      .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::set_angularVelocity)
      .Method("AddForce",
              [](Rigidbody& body, const Vector3& force, std::optional<scenix::ForceMode> mode) {
                body.AddForce(force, mode.value_or(scenix::ForceMode::Force));
              })
      .Method("IsSleeping", &Rigidbody::IsSleeping)
      .Method("WakeUp", &Rigidbody::WakeUp);
}

void BindColliders2D(gflua::Env& env) {
  using scenix::Collider2D;
  using scenix::EdgeCollider2D;
  env.Class<Collider2D>("Collider2D")
      .Base<scenix::Behaviour>()
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("offset", &Collider2D::offset)
      .Property("attachedRigidbody", &Collider2D::attachedRigidbody)
      .Method("OverlapPoint", &Collider2D::OverlapPoint);
  env.Class<scenix::BoxCollider2D>("BoxCollider2D").Base<Collider2D>().Field("size", &scenix::BoxCollider2D::size);
  env.Class<scenix::CircleCollider2D>("CircleCollider2D")
      .Base<Collider2D>()
      .Field("radius", &scenix::CircleCollider2D::radius);
  env.Class<EdgeCollider2D>("EdgeCollider2D")
      .Base<Collider2D>()
      .Property("points", [](const EdgeCollider2D& e) { return e.points(); })
      .Property("pointCount", &EdgeCollider2D::pointCount)
      .Property("edgeCount", &EdgeCollider2D::edgeCount)
      .Method("SetPoints", [](EdgeCollider2D& e, std::vector<Vector2> points) { return e.SetPoints(std::move(points)); });
  using scenix::Rigidbody2D;
  env.Class<Rigidbody2D>("Rigidbody2D")
      .Base<scenix::Component>()
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Property("isKinematic", &Rigidbody2D::isKinematic, &Rigidbody2D::set_isKinematic)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("mass", &Rigidbody2D::mass)
      .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::set_velocity);
}

}  // namespace

void BindEnginePhysics(gflua::Env& env) {
  scenix::RegisterPhysicsComponents();  // go:AddComponent(BoxCollider) works before any world runs
  BindPhysicsStatics(env);
  BindColliders(env);
  BindColliders2D(env);
}

}  // namespace GF
