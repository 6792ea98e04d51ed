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
#include "script_host/faces/component_face.h"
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

// Gives scripts the 3D and 2D physics queries, colliders and rigid bodies. BindEnginePhysics is
// the way in and runs three binders: one for the enums and static queries, one for 3D components
// and one for 2D. Script arguments that may be left out arrive as std::optional, and the wrappers
// fill them in before calling the engine. The 3D casts taking a Ray or an origin share RaycastRay
// and this check of the trigger setting, while the 2D casts return their hit directly and have no
// trigger argument. State lives in the engine's classes, so nothing is kept here.
QueryTriggerInteraction Triggers(std::optional<int> value) {
  // A missing value means the global setting decides, which is the one scripts can change through
  // Physics.queriesHitTriggers.
  if (!value) return QueryTriggerInteraction::UseGlobal;
  // The argument is a plain int, so a script can pass any number; 3 or -1 raises an error here
  // instead of becoming an enum value with no name.
  if (*value < 0 || *value > 2) throw gflua::Error("QueryTriggerInteraction expected (0, 1 or 2)");
  // The cast relies on the three enumerators having the values 0 to 2, so a new one needs the
  // check above widened too.
  return static_cast<QueryTriggerInteraction>(*value);
}

// The hit is an out parameter and so takes no place among the script's arguments:
// Physics.Raycast(ray, 100) sets maxDistance to 100 and leaves the mask and the trigger setting
// empty. The script gets the boolean first and the hit second.
bool RaycastRay(const scenix::Ray& ray, RaycastHit& hit, std::optional<float> maxDistance,
                std::optional<int> layerMask, std::optional<int> triggers) {
  // value_or replaces only an absent value, so a layerMask of 0 is passed on as 0 and does not
  // turn into the default layers. Triggers runs while the arguments are evaluated, so a bad
  // setting raises its error before any cast is made.
  return Physics::Raycast(ray, hit, maxDistance.value_or(Physics::Infinity),
                          layerMask.value_or(Physics::DefaultRaycastLayers), Triggers(triggers));
}

// Builds a ray and hands over to RaycastRay, so both script forms of Raycast keep the same
// defaults and the same range check.
bool RaycastFrom(const Vector3& origin, const Vector3& direction, RaycastHit& hit, std::optional<float> maxDistance,
                 std::optional<int> layerMask, std::optional<int> triggers) {
  return RaycastRay(scenix::Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

// Returns the hits as a list with no boolean; a script tells a miss by the list being empty. The
// order is not by distance, so a script that needs the nearest hit must compare the distances or
// call Raycast.
std::vector<RaycastHit> RaycastAll(const scenix::Ray& ray, std::optional<float> maxDistance,
                                   std::optional<int> layerMask, std::optional<int> triggers) {
  // These defaults repeat those of RaycastRay and must change together with them, or Raycast and
  // RaycastAll would see different colliders for the same arguments.
  return Physics::RaycastAll(ray, maxDistance.value_or(Physics::Infinity),
                             layerMask.value_or(Physics::DefaultRaycastLayers), Triggers(triggers));
}

// Registers the enums and the two static classes. The text after each function is what scripts are
// told about it, so a changed default or error has to be changed there as well.
void BindPhysicsStatics(gflua::Env& env) {
  env.Enum<QueryTriggerInteraction>("QueryTriggerInteraction", {{"UseGlobal", QueryTriggerInteraction::UseGlobal},
                                                                {"Ignore", QueryTriggerInteraction::Ignore},
                                                                {"Collide", QueryTriggerInteraction::Collide}});
  // Rigidbody.AddForce takes these as its optional mode.
  env.Enum<scenix::ForceMode>("ForceMode", {{"Force", scenix::ForceMode::Force},
                                            {"Impulse", scenix::ForceMode::Impulse},
                                            {"VelocityChange", scenix::ForceMode::VelocityChange},
                                            {"Acceleration", scenix::ForceMode::Acceleration}});
  env.Enum<scenix::RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", scenix::RigidbodyType2D::Dynamic},
                                                        {"Kinematic", scenix::RigidbodyType2D::Kinematic},
                                                        {"Static", scenix::RigidbodyType2D::Static}});
  // The two Raycast entries share one name and differ in their first argument, a Ray or a Vector3
  // origin. The layer masks are constants, not functions, so small lambdas serve as their getters;
  // with no setter given, scripts can only read them.
  env.Class<Physics>("Physics")
      .Static("Raycast", &RaycastRay,
              "ray [, maxDistance [, layerMask [, queryTriggerInteraction]]] -> boolean, RaycastHit  whether the ray "
              "hits a 3D collider within maxDistance (unlimited) on layerMask (the default layers), and the nearest "
              "hit (an empty one on a miss); raises an error for a queryTriggerInteraction outside 0..2")
      .Static("Raycast", &RaycastFrom,
              "origin, direction [, maxDistance [, layerMask [, queryTriggerInteraction]]] -> boolean, RaycastHit  the "
              "same for the ray from origin along direction")
      .Static("RaycastAll", &RaycastAll,
              "ray [, maxDistance [, layerMask [, queryTriggerInteraction]]] -> RaycastHit[]  every 3D hit of the ray "
              "within maxDistance on layerMask, in the physics engine's order; empty on a miss")
      .Static("SyncTransforms", &Physics::SyncTransforms, "pushes transforms moved since the last physics step to the 3D world now, so that queries see them")
      .StaticProperty("gravity", &Physics::gravity, &Physics::set_gravity, "the 3D gravity")
      .StaticProperty("queriesHitTriggers", &Physics::queriesHitTriggers, &Physics::set_queriesHitTriggers,
              "whether 3D queries hit triggers by default")
      .StaticProperty("DefaultRaycastLayers", [] { return Physics::DefaultRaycastLayers; },
              "the layer mask of ray casts by default")
      .StaticProperty("AllLayers", [] { return Physics::AllLayers; }, "the layer mask of every layer")
      .StaticProperty("IgnoreRaycastLayer", [] { return Physics::IgnoreRaycastLayer; },
              "the layer mask of the layer ray casts skip");
  // The 2D queries return their result alone, so a script tests hit.collider for nil where the 3D
  // form gives a boolean.
  env.Class<Physics2D>("Physics2D")
      .Static("Raycast",
              [](const Vector2& origin, const Vector2& direction, std::optional<float> distance,
                 std::optional<int> layerMask) {
                // The unlimited distance is borrowed from the 3D class, but the default layers
                // come from Physics2D; the two masks are separate constants.
                return Physics2D::Raycast(origin, direction, distance.value_or(Physics::Infinity),
                                          layerMask.value_or(Physics2D::DefaultRaycastLayers));
              },
              "origin, direction [, distance [, layerMask]] -> RaycastHit2D  the nearest 2D hit (collider nil: none)")
      .Static("RaycastAll",
              [](const Vector2& origin, const Vector2& direction, std::optional<float> distance,
                 std::optional<int> layerMask) {
                // Uses the same defaults as the single cast above, so both cover the same ray when
                // a script leaves the arguments out.
                return Physics2D::RaycastAll(origin, direction, distance.value_or(Physics::Infinity),
                                             layerMask.value_or(Physics2D::DefaultRaycastLayers));
              },
              "origin, direction [, distance [, layerMask]] -> RaycastHit2D[]  every 2D hit, nearest first")
      .Static("OverlapPoint",
              [](const Vector2& point, std::optional<int> layerMask) {
                // A point has no length, so the layer mask is the one thing to fill in.
                return Physics2D::OverlapPoint(point, layerMask.value_or(Physics2D::DefaultRaycastLayers));
              },
              "point [, layerMask] -> Collider2D|nil  the first 2D collider containing a point")
      .StaticProperty("gravity", &Physics2D::gravity, &Physics2D::set_gravity, "the 2D gravity")
      .StaticProperty("queriesHitTriggers", &Physics2D::queriesHitTriggers, &Physics2D::set_queriesHitTriggers,
              "whether 2D queries hit triggers");
}

// Binds the 3D components. A property given one accessor can only be read by scripts, as with
// bounds; one given two, such as angularVelocity, can also be set.
void BindColliders(gflua::Env& env) {
  using scenix::Collider;
  ComponentFace<Collider>(env)
      .Property("attachedRigidbody", &Collider::attachedRigidbody, "the rigid body it belongs to")
      .Property("bounds", &Collider::bounds, "the box around it in the world")
      .Method("Raycast", [](const Collider& c, const scenix::Ray& ray, RaycastHit& hit, float maxDistance) {
        // Tests this collider alone, so there is no layer mask, and maxDistance is a required
        // number here, unlike in Physics.Raycast.
        return c.Raycast(ray, hit, maxDistance);
      },
              "ray, maxDistance -> boolean, RaycastHit  whether the ray hits this collider within maxDistance, and "
              "where (an empty hit on a miss)");
  // The three shapes get no members of their own here; their sizes, for example, are not bound at
  // this point.
  ComponentFace<scenix::BoxCollider>(env);
  ComponentFace<scenix::SphereCollider>(env);
  ComponentFace<scenix::CapsuleCollider>(env);
  using scenix::Rigidbody;
  ComponentFace<Rigidbody>(env)
      .Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::set_angularVelocity, "the angular velocity")
      .Method("AddForce",
              [](Rigidbody& body, const Vector3& force, std::optional<scenix::ForceMode> mode) {
                // The wrapper is there to supply the mode: body:AddForce(Vector3(0, 10, 0)) uses
                // ForceMode.Force, and a second argument replaces it.
                body.AddForce(force, mode.value_or(scenix::ForceMode::Force));
              },
              "force [, mode]  adds a force for the next physics step (ForceMode, default Force); nothing for a "
              "kinematic body")
      .Method("IsSleeping", &Rigidbody::IsSleeping, "-> boolean  whether the physics engine put the body to sleep")
      .Method("WakeUp", &Rigidbody::WakeUp, "wakes the body");
}

// Binds the 2D counterparts, which are separate types from the 3D ones: a Collider2D is reached by
// Physics2D queries and not by Physics.
void BindColliders2D(gflua::Env& env) {
  using scenix::Collider2D;
  using scenix::EdgeCollider2D;
  ComponentFace<Collider2D>(env)
      .Property("attachedRigidbody", &Collider2D::attachedRigidbody, "the rigid body it belongs to")
      .Method("OverlapPoint", &Collider2D::OverlapPoint, "point -> boolean  whether a world point lies inside the collider");
  ComponentFace<scenix::BoxCollider2D>(env);
  ComponentFace<scenix::CircleCollider2D>(env);
  // SetPoints receives its own list built from the script's table and moves it on, so the table
  // itself is not held. The two points (0, 0) and (4, 0) give a pointCount of 2 and an edgeCount
  // of 1. Both counts are read-only and change through SetPoints.
  ComponentFace<EdgeCollider2D>(env)
      .Property("pointCount", &EdgeCollider2D::pointCount, "the number of points")
      .Property("edgeCount", &EdgeCollider2D::edgeCount, "the number of segments")
      .Method("SetPoints", [](EdgeCollider2D& e, std::vector<Vector2> points) { return e.SetPoints(std::move(points)); },
              "points -> boolean  sets the points (fewer than two make no segment)");
  using scenix::Rigidbody2D;
  ComponentFace<Rigidbody2D>(env)
      .Property("isKinematic", &Rigidbody2D::isKinematic, &Rigidbody2D::set_isKinematic,
              "whether it is moved only by its transform");
}

}  // namespace

// The three binders are local to this source file, so a new one reaches scripts only when it is
// called from here.
void BindEnginePhysics(gflua::Env& env) {
  BindPhysicsStatics(env);
  BindColliders(env);
  BindColliders2D(env);
}

}  // namespace GF
